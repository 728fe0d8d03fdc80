/*
 * Drives the clan window's tabs against a scripted server and checks which tabs are enabled, which
 * tab window is shown and which requests go out. Clan state has to be set first, by JoinClan or by
 * assigning an empty ClanData, because the tabs are judged when OpenWindow runs. Taps go by button
 * id, and StepUntilIdle lets the answers arrive before anything is asserted. The windows are
 * reached through the static pointers in Main.
 */
#include "social/ClanWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "SocialFixture.h"
#include "server/Fault.h"
#include "social/ClanScene.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_ClanMaster_Window.h"
#include "social/Clan_Member_Window.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "widgets/Button.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

class ClanWindowTest : public ::testing::Test {
protected:
    ClanWindow& window() { return *Main::m_ClanWindow; }
    widgets::Button& Tab(int i) { return *window().m_TabBtns[static_cast<std::size_t>(i)]; }

    clantest::ClanScene scene;
};

TEST_F(ClanWindowTest, TabsFollowTheClanAndTheMasterRule) {
    struct Case {
        const char* name;
        bool inClan;
        bool master;
        std::array<bool, 4> enabled;
        bool masterTabShown;
    };
    // In the first row the master tab is disabled yet shown: opening without a clan leaves its
    // shown state alone, and the loop has just switched the tab on. A plain member's opening hides
    // it.
    const Case cases[] = {
        {"no clan", false, false, {true, false, true, false}, true},
        {"member", true, false, {true, true, true, false}, false},
        {"master", true, true, {true, true, true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting again from no clan keeps a row's result independent of its place in the table.
        scene.myClan() = ClanData();
        // A member's opening leaves this object hidden, and an opening without a clan would not
        // bring it back, so it is switched on before every case.
        Tab(ClanWindow::kMasterTab).gameObject().SetActive(true);
        if (c.inClan) scene.JoinClan(c.master);
        window().OpenWindow();
        for (int tab = 0; tab < ClanWindow::kTabCount; ++tab) {
            EXPECT_EQ(Tab(tab).isEnabled(), c.enabled[static_cast<std::size_t>(tab)]) << tab;
            EXPECT_EQ(window().m_TabToggles[static_cast<std::size_t>(tab)]->value(), tab == 0) << tab;
        }
        EXPECT_EQ(Tab(ClanWindow::kMasterTab).gameObject().activeSelf(), c.masterTabShown);
        EXPECT_TRUE(window().m_isVisible);
        EXPECT_TRUE(Main::m_Clan_MyClanInfo_Window->m_isVisible);
        window().CloseWindow();
    }
}

TEST_F(ClanWindowTest, AFormerMasterKeepsTheHiddenStateOfTheMasterTab) {
    scene.JoinClan(false);
    window().OpenWindow();  // a member: the master tab hides
    // Only the data changes here. The window takes notice at the next OpenWindow, not at the
    // moment the clan is gone.
    scene.myClan() = ClanData();
    window().OpenWindow();  // no clan: disabled, shown state unchanged
    EXPECT_FALSE(Tab(ClanWindow::kMasterTab).isEnabled());
    EXPECT_FALSE(Tab(ClanWindow::kMasterTab).gameObject().activeSelf());
}

TEST_F(ClanWindowTest, EveryOpeningAsksForTheClanAndATabSwitchShowsOnlyItsWindow) {
    scene.JoinClan(true);
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("myclaninfo").size(), 1u);
    EXPECT_EQ(scene.Sent("myclaninfo")[0].Value("ClanIndex"), "77");

    ASSERT_TRUE(scene.client.Tap(ClanWindow::kFirstTabId + ClanWindow::kListTab));
    EXPECT_TRUE(Main::m_Clan_ClanList_Window->m_isVisible);
    EXPECT_FALSE(Main::m_Clan_MyClanInfo_Window->m_isVisible);
    ASSERT_TRUE(scene.client.Tap(ClanWindow::kFirstTabId + ClanWindow::kMemberTab));
    EXPECT_TRUE(Main::m_Clan_Member_Window->m_isVisible);
    EXPECT_FALSE(Main::m_Clan_ClanList_Window->m_isVisible);

    ASSERT_TRUE(scene.client.Tap(ClanWindow::kCloseButtonId));
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_TRUE(Main::m_Clan_Member_Window->m_isVisible);  // the tab windows stay as they were
}

// The "otheruserinfo" records of the server's layout.
struct OtherUserRecords : SocialFixture {
    using SocialFixture::OtherUserRecord;
};

// A tab left and opened again while its list is on its way asks nothing more;
// the answer of the fetch in flight fills the list the reopening emptied.
TEST_F(ClanWindowTest, ATabReopenedWhileItsListIsOnItsWayAsksOnceAndThatAnswerFillsIt) {
    // The explicit return type of the lambdas matters: without it they would return a copy, and
    // the std::function would hand out a reference to a destroyed temporary.
    const struct {
        const char* name;
        int tab;
        int listType;
        std::function<const std::vector<FriendData>&()> list;
    } cases[] = {
        {"members", ClanWindow::kMemberTab, 2, []() -> const std::vector<FriendData>& { return Main::m_Clan_Member_Window->m_MemberList; }},
        {"join requests", ClanWindow::kMasterTab, 3,
         []() -> const std::vector<FriendData>& { return Main::m_Clan_ClanMaster_Window->m_WantJoinUserList; }},
    };
    scene.JoinClan(true);
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A local copy lets the handler capture the number by value, so it does not depend on the
        // loop variable when the server calls it later.
        const int listType = c.listType;
        scene.client.server().Handle("otheruserinfo", [listType](const devserver::ServerRequest&) {
            return devserver::Reply::Records("1", {OtherUserRecords::OtherUserRecord("pal", listType)});
        });
        // The count below is per case. Without this the second case would also see the two list
        // requests of the first.
        scene.client.server().ClearRequests();
        // The delay must outlast the two pauses of three steps below. If the answer came earlier,
        // the reopening would count as a new fetch and two requests would be logged.
        scene.client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
        ASSERT_TRUE(scene.client.Tap(ClanWindow::kFirstTabId + c.tab));
        scene.client.Step(3);
        // Moving to the list tab is what makes the next tap a real reopening, which empties the
        // list while the first request is still pending.
        ASSERT_TRUE(scene.client.Tap(ClanWindow::kFirstTabId + ClanWindow::kListTab));
        scene.client.Step(3);
        ASSERT_TRUE(scene.client.Tap(ClanWindow::kFirstTabId + c.tab));
        ASSERT_TRUE(scene.client.StepUntilIdle());
        ASSERT_EQ(scene.Sent("otheruserinfo").size(), 1u);
        EXPECT_EQ(scene.Sent("otheruserinfo")[0].Value("FriendType"), std::to_string(listType));
        ASSERT_EQ(c.list().size(), 1u);
        EXPECT_EQ(c.list()[0].m_UserID, "pal");
        // Once answered, the next opening fetches again.
        ASSERT_TRUE(scene.client.Tap(ClanWindow::kFirstTabId + c.tab));
        ASSERT_TRUE(scene.client.StepUntilIdle());
        EXPECT_EQ(scene.Sent("otheruserinfo").size(), 2u);
    }
}

}  // namespace
}  // namespace game
