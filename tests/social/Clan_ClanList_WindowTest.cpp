/*
 * Checks how the clan list window filters, ranks and draws the clans of an answer, and how its
 * search and join buttons become requests. Answer installs the reply before OpenWindow, because
 * opening is what asks for the list, and then steps until the client is idle. ShownRows reads back
 * the rows in use. Bad, empty and refused answers are passed directly to the RES_ handlers,
 * without a request.
 */
#include "social/Clan_ClanList_Window.h"

#include <gtest/gtest.h>

#include "social/ClanListSlot.h"
#include "social/ClanScene.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

// One clan list record: index, name, day, level, points, members, last connect,
// master, azit, union index, union level, union name.
std::vector<std::string> Clan(int index, const std::string& name, int lastConnect, int azit = -1,
                              const std::string& unionName = "", const std::string& master = "Tom") {
    // An empty union name also sets the union index to -1, so the two fields agree. With a name
    // the index is 6.
    return {std::to_string(index), name, "2026-01-01", "2", "10", "3", std::to_string(lastConnect),
            master, std::to_string(azit), unionName.empty() ? "-1" : "6", "1", unionName};
}

class Clan_ClanList_WindowTest : public ::testing::Test {
protected:
    // The scene is a member and is therefore built before this body runs, so its set-up cannot
    // overwrite the time. The last-connect values in the tests are measured against this number.
    Clan_ClanList_WindowTest() { Main::m_ServerTime = 1000000; }
    Clan_ClanList_Window& window() { return *Main::m_Clan_ClanList_Window; }
    std::vector<ClanListSlot*> ShownRows() {
        std::vector<ClanListSlot*> rows;
        // The pool can hold rows that are not in use, so a row counts only when it is both in use
        // and active.
        const widgets::PooledList& pool = window().m_Rows.pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i) && pool.row(i)->activeSelf()) rows.push_back(pool.row(i)->GetComponent<ClanListSlot>());
        return rows;
    }
    void Answer(std::vector<std::vector<std::string>> records) {
        // The records are captured by value because the handler is called after Answer's parameter
        // may be gone.
        scene.client.server().Handle("getclanlist", [records](const devserver::ServerRequest&) {
            return devserver::Reply::Records("1", records);
        });
        window().OpenWindow();
        ASSERT_TRUE(scene.client.StepUntilIdle());
    }

    clantest::ClanScene scene;
};

TEST_F(Clan_ClanList_WindowTest, OnlyClansActiveWithinOneDayAreListedAndRanked) {
    // The limit of one day is inclusive. B, last seen at 1000000 - 86400 = 913600, stays, while C
    // at 913599 is one second too old and is dropped.
    Answer({Clan(1, "A", 1000000 - 100), Clan(2, "B", 1000000 - 86400), Clan(3, "C", 1000000 - 86401)});
    ASSERT_EQ(window().m_ClanList.size(), 2u);
    const auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_RankingLabel->text(), "1");
    EXPECT_EQ(rows[1]->m_RankingLabel->text(), "2");
    EXPECT_EQ(rows[1]->m_ClanNameLabel->text(), "B");
    // The 3 is the member field of the record. The 5 is not sent in it.
    EXPECT_EQ(rows[0]->m_MemberCntLabel->text(), "3 / 5");
    // The relayout is still pending when the requests have finished and needs a few more frames.
    // An idle client therefore does not mean that the layout is done.
    EXPECT_TRUE(window().m_Rows.relayout().isArmed());
    scene.client.Step(5);
    EXPECT_FALSE(window().m_Rows.relayout().isArmed());
}

TEST_F(Clan_ClanList_WindowTest, RowsShowUnionAzitAndTheJoinButtonOfAClanlessPlayer) {
    // An azit of -1 means none and gives an empty castle label, but 0 is a real one. A test for
    // values above zero would lose it.
    Answer({Clan(1, "A", 1000000, -1), Clan(2, "B", 1000000, 0, "North", "Hero")});
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_ClanNameLabel->text(), "A");
    EXPECT_EQ(rows[1]->m_ClanNameLabel->PlainText(), "[North]B");
    EXPECT_EQ(rows[0]->m_HaveCastleNameLabel->text(), "");
    EXPECT_EQ(rows[1]->m_HaveCastleNameLabel->text(), "Lv.50 북쪽 요새");
    EXPECT_EQ(rows[0]->m_ClanLevel->text(), "Lv.2");
    EXPECT_EQ(rows[1]->m_ClanMasterNameLabel->color().b, 0.0f);  // the player's own nickname
    // Comparing the blue channel alone, 0 for Hero and 1 for Tom, tells highlighted from plain
    // without fixing the whole colour.
    EXPECT_EQ(rows[0]->m_ClanMasterNameLabel->color().b, 1.0f);
    for (ClanListSlot* row : rows) {
        EXPECT_TRUE(row->m_JoinBtnRoot->activeSelf());
        EXPECT_FALSE(row->m_JoinUnionConfirmBtn->activeSelf());
        EXPECT_FALSE(row->m_BanUnionBtn->activeSelf());
    }
    scene.JoinClan(false);
    // The join button follows the player's clan state at redraw time, so UpdateWindow is enough
    // and no new list has to be fetched.
    window().UpdateWindow();
    for (ClanListSlot* row : ShownRows()) EXPECT_FALSE(row->m_JoinBtnRoot->activeSelf());
}

TEST_F(Clan_ClanList_WindowTest, AnEmptySearchResultHidesEveryRowAndBadAnswersKeepTheList) {
    Answer({Clan(1, "A", 1000000), Clan(2, "B", 1000000)});
    // This record has three fields instead of twelve. The next one has all twelve but an index
    // that is not a number. Both return 0, and the list may be replaced only by a body that
    // parses.
    EXPECT_EQ(window().RES_searchclanlist("1", "1`A`d&"), "0");
    EXPECT_EQ(window().m_ClanList.size(), 2u);
    EXPECT_EQ(window().RES_searchclanlist("1", "x`A`d`1`1`1`1`m`-1`-1`0``&"), "0");
    EXPECT_EQ(window().m_ClanList.size(), 2u);
    // Result -2 is the search without a hit. Unlike a bad body it does empty the list, and the
    // rows already drawn must go too.
    window().RES_searchclanlist("-2", "");
    EXPECT_TRUE(window().m_ClanList.empty());
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(Clan_ClanList_WindowTest, SearchSendsTheTypedNameAndAnEmptyInputSendsNothing) {
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    // The input is still empty at this tap. Stepping until idle before the check gives a request
    // the chance to reach the log, so its absence means something.
    ASSERT_TRUE(scene.client.Tap(Clan_ClanList_Window::kSearchButtonId));
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_TRUE(scene.Sent("searchclanlist").empty());
    window().m_SearchClanNameInput->SetValue("Wol");
    ASSERT_TRUE(scene.client.Tap(Clan_ClanList_Window::kSearchButtonId));
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("searchclanlist").size(), 1u);
    EXPECT_EQ(scene.Sent("searchclanlist")[0].Value("ClanName"), "Wol");
}

TEST_F(Clan_ClanList_WindowTest, TheJoinButtonAsksToJoinThatClan) {
    scene.client.server().Handle("addwantclanmember", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"B"}});
    });
    Answer({Clan(1, "A", 1000000), Clan(2, "B", 1000000)});
    // Anything queued while the list was opened would spoil the exact comparison of the queue at
    // the end.
    scene.ClearQueue();
    ClanListSlot* second = ShownRows()[1];
    ASSERT_TRUE(widgets::Button::Tap(*second->m_JoinBtnRoot->Find("JoinBtn")));
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("addwantclanmember").size(), 1u);
    // Tapping the second row proves that the button belongs to its own clan: a button bound to the
    // first row would send 1.
    EXPECT_EQ(scene.Sent("addwantclanmember")[0].Value("WantClanIndex"), "2");
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{"B 길드에 가입을 요청하였습니다."});
}

TEST_F(Clan_ClanList_WindowTest, JoinRefusalsShowTheirMessages) {
    // Result codes and message numbers are separate series, so each refusal needs its own mapping,
    // such as 12 to message 149.
    const std::pair<const char*, int> cases[] = {{"12", 149}, {"13", 150}};
    for (const auto& [result, message] : cases) {
        scene.ClearQueue();
        window().RES_addwantclanmember(result, "");
        EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(message)});
    }
}

}  // namespace
}  // namespace game
