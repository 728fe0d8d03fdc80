/*
 * Drives the player's clan window inside a test scene: clicks go in on one side, server answers
 * are scripted or handed to the RES_ handlers as raw text, and results are read from labels, clan
 * data, gold and the message queue. The fixture opens the window once without a clan, then empties
 * the request log and the queue, so a test sees what it causes itself. Queued messages stay until
 * cleared, so tests that compare the queue after a second step clear it in between. In both
 * ShowHideObjs arrays, entry 0 is the view for having the clan or azit and entry 1 the view for
 * lacking it.
 */
#include "social/Clan_MyClanInfo_Window.h"

#include <gtest/gtest.h>

#include <functional>

#include "social/ChangeClanNoticeWindow.h"
#include "social/ClanScene.h"
#include "social/Clan_ClanList_Window.h"
#include "social/Clan_CreateClan_Window.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

// Builds one record of 22 fields parted by backticks and closed by an ampersand, the last field
// empty. Level and points are the fifth and sixth fields, and the fixed 4 after them is the count
// the member label shows as "4 / 5". The placeholders do not follow the parameter order: master
// fills {4} and haveAzit fills {5}.
std::string ClanRecord(int index, const std::string& name, int level, int points, int haveAzit,
                       const std::string& master = "Boss") {
    return text::Format("{0}`{1}`4242`2026-01-02`{2}`{3}`4`master-id`{4}`11`2`900`6`12`3`800`7`{5}`Notice`-1`0``&",
                        index, name, level, points, master, haveAzit);
}

class Clan_MyClanInfo_WindowTest : public ::testing::Test {
protected:
    // The scene member is already built when this body runs. Opening the window sends a request of
    // its own, which is run to its end and cleared here; otherwise the test that expects one
    // myclaninfo request after opening would count two.
    Clan_MyClanInfo_WindowTest() {
        window().OpenWindow();
        EXPECT_TRUE(scene.client.StepUntilIdle());
        scene.client.server().ClearRequests();
        scene.ClearQueue();
    }
    Clan_MyClanInfo_Window& window() { return *Main::m_Clan_MyClanInfo_Window; }
    ValueController& gold() { return *scene.client.userData().m_GoldController; }

    clantest::ClanScene scene;
};

TEST_F(Clan_MyClanInfo_WindowTest, WithoutAClanTheCreationViewShowsThePrice) {
    window().UpdateWindow();
    EXPECT_FALSE(window().m_ClanShowHideObjs[0]->activeSelf());
    EXPECT_TRUE(window().m_ClanShowHideObjs[1]->activeSelf());
    EXPECT_EQ(window().m_ClanCreatePriceLabel->text(), "5,000,000");
    EXPECT_FALSE(window().m_AzitShowHideObjs[0]->activeSelf());
    EXPECT_TRUE(window().m_AzitShowHideObjs[1]->activeSelf());
}

// The announcement depends on the index held before the answer: going from -1 to 77 is a join,
// while 77 to 77 is a refresh, which still applies the new level 4.
TEST_F(Clan_MyClanInfo_WindowTest, OpeningWithoutAClanSendsMinusOneAndAJoinedClanIsAnnounced) {
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("myclaninfo").size(), 1u);
    EXPECT_EQ(scene.Sent("myclaninfo")[0].Value("ClanIndex"), "-1");
    scene.ClearQueue();  // the unscripted answer

    EXPECT_EQ(window().RES_myclaninfo("1", ClanRecord(77, "Wolves", 3, 250, -1)), "1");
    EXPECT_EQ(scene.myClan().m_ClanIndex, 77);
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{"Wolves 길드에 가입되었습니다."});
    EXPECT_TRUE(window().m_ClanShowHideObjs[0]->activeSelf());
    EXPECT_FALSE(window().m_ClanShowHideObjs[1]->activeSelf());

    // A refresh of a clan the player already had announces nothing.
    scene.ClearQueue();
    window().RES_myclaninfo("1", ClanRecord(77, "Wolves", 4, 250, -1));
    EXPECT_TRUE(scene.Queued().empty());
    EXPECT_EQ(scene.myClan().m_ClanLevel, 4);
}

// The gauge and the point label show the points left over after full hundreds: 250 gives 50/100
// and 0.5, while 300 gives 0/100 and 0. The daily reward in both cases is 10000 times the level.
// The second case runs last because the azit checks after the loop read the view it leaves behind.
TEST_F(Clan_MyClanInfo_WindowTest, TheClanViewDrawsPointsRewardAzitAndMaster) {
    struct Case {
        int level, points, azit;
        std::string master;
        float gauge;
        const char* pointText;
        const char* reward;
        const char* haveAzit;
        bool yellow;
    };
    const Case cases[] = {
        {3, 250, -1, "Boss", 0.5f, "50/100", "30000", "없음", false},
        {1, 300, 0, "Hero", 0.0f, "0/100", "10000", "북쪽 요새", true},
    };
    for (const Case& c : cases) {
        window().RES_myclaninfo("1", ClanRecord(77, "Wolves", c.level, c.points, c.azit, c.master));
        EXPECT_FLOAT_EQ(window().m_ClanPointGauge->value(), c.gauge);
        EXPECT_EQ(window().m_ClanPointValueLabel->text(), c.pointText);
        EXPECT_EQ(window().m_DayRewardLabel->text(), c.reward);
        EXPECT_EQ(window().m_ClanHaveAzitNameLabel->text(), c.haveAzit);
        EXPECT_EQ(window().m_ClanMemberLabel->text(), "4 / 5");
        EXPECT_EQ(window().m_ClanLevelLabel->text(), text::Format("Lv.{0}", c.level));
        EXPECT_EQ(window().m_ClanRankLabel->text(), "0위");
        EXPECT_EQ(window().m_ClanNoticeLabel->text(), "Notice");
        // The blue channel is enough to tell the two colours apart: yellow has 0 there and white
        // has 1.
        EXPECT_EQ(window().m_ClanMasterNickNameLabel->color().b, c.yellow ? 0.0f : 1.0f);
    }
    // Azit 0: level 50, whose minimum experience 51577 gives 154731 gold.
    EXPECT_TRUE(window().m_AzitShowHideObjs[0]->activeSelf());
    EXPECT_EQ(window().m_AzitLevel->text(), "Lv. 50");
    EXPECT_EQ(window().m_AzitGetRewardGoldLabel->text(), "154731");
}

TEST_F(Clan_MyClanInfo_WindowTest, ADamagedRecordChangesNothing) {
    window().RES_myclaninfo("1", ClanRecord(77, "Wolves", 3, 250, -1));
    // The first body stops after two fields. The second has all 22 but holds text where numbers
    // belong, starting with the index. The third puts a sound record before a short one, so it
    // fails if records are applied one at a time before the whole body has been read.
    const std::string bodies[] = {"78`Cats&", "x`Cats`1`d`1`1`1`m`B`1`1`1`1`1`1`1`1`-1`n`-1`0``&",
                                  ClanRecord(78, "Cats", 1, 1, -1) + "79`Dogs&"};
    for (const std::string& body : bodies) {
        EXPECT_EQ(window().RES_myclaninfo("1", body), "0") << body;
        EXPECT_EQ(scene.myClan().m_ClanIndex, 77) << body;
        EXPECT_EQ(scene.myClan().m_ClanName, "Wolves") << body;
    }
}

// Each body breaks a different handler's answer, and several carry a readable value beside the
// broken one. In the clangibu body the gold 900 can be read but the points cannot, so gold must
// stay at 500: a handler has to parse everything before it stores anything.
TEST_F(Clan_MyClanInfo_WindowTest, DamagedClanAnswersShowTheEmptyBoxAndApplyNothing) {
    scene.JoinClan(false);
    gold().SetValue(500);
    using Handler = std::function<std::string(const std::string&)>;
    struct Case {
        const char* command;
        Handler handle;
        std::string body;
    };
    const Case cases[] = {
        {"myclaninfo", [this](const std::string& b) { return window().RES_myclaninfo("1", b); }, "78`Cats&"},
        {"clangibu", [this](const std::string& b) { return window().RES_clangibu("1", b); }, "0`900`x`2&"},
        {"getclanreward", [this](const std::string& b) { return window().RES_getclanreward("1", b); }, "0`abc&"},
        {"createclan", [](const std::string& b) { return Main::m_Clan_CreateClan_Window->RES_createclan("1", b); },
         "x`9000&"},
        {"getclanlist", [](const std::string& b) { return Main::m_Clan_ClanList_Window->RES_getclanlist("1", b); },
         "1`A`d&"},
        {"searchclanlist",
         [](const std::string& b) { return Main::m_Clan_ClanList_Window->RES_searchclanlist("1", b); }, "1`A`d&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Without this, the message queued by the previous case would still be there and the
        // comparison with exactly one entry would fail.
        scene.ClearQueue();
        EXPECT_EQ(c.handle(c.body), "0");
        EXPECT_EQ(scene.Queued(), std::vector<std::string>{""});
        EXPECT_EQ(scene.myClan().m_ClanIndex, 77);
        EXPECT_EQ(gold().GetValue(), 500);
    }
}

// The union is held in two places, the clan data and the player's own union data, and both must
// return to -1 when answer code 4 reports the clan gone. A leftover index in either would show a
// union to a player without a clan.
TEST_F(Clan_MyClanInfo_WindowTest, ALostClanIsForgottenWithItsUnion) {
    scene.JoinClan(false);
    scene.myClan().m_UnionIndex = 5;
    scene.myClan().m_UnionName = "North";
    scene.client.userData().m_MyUnionData.m_UnionIndex = 5;
    window().RES_myclaninfo("4", "");
    EXPECT_EQ(scene.myClan().m_ClanIndex, -1);
    EXPECT_EQ(scene.myClan().m_UnionIndex, -1);
    EXPECT_TRUE(scene.myClan().m_UnionName.empty());
    EXPECT_EQ(scene.client.userData().m_MyUnionData.m_UnionIndex, -1);
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(158)});
    EXPECT_TRUE(window().m_ClanShowHideObjs[1]->activeSelf());
}

// Tests both sides of the limit: 9999 is one short, so the tap queues message 125 and sends
// nothing, while 20000 passes and sends the request with clan index 77.
TEST_F(Clan_MyClanInfo_WindowTest, ADonationNeedsTenThousandGold) {
    scene.JoinClan(false);
    gold().SetValue(9999);
    window().UpdateWindow();
    ASSERT_TRUE(scene.client.Tap(Clan_MyClanInfo_Window::kGibuButtonId));
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_TRUE(scene.Sent("clangibu").empty());
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(125)});

    scene.ClearQueue();
    scene.client.server().Handle("clangibu", [](const devserver::ServerRequest&) {
        // The fields after the leading 0 are the new gold, the clan points and the clan level.
        // Gold is set to the 12345 given here, whatever the donation cost, and the 250 points
        // redraw the label as 50/100.
        return devserver::Reply::Records("1", {{"0", "12345", "250", "3"}});
    });
    gold().SetValue(20000);
    window().ClickGetClanGibuBtn();
    // Waits for the answer's points to arrive in the clan data, since the click only starts the
    // exchange and the checks below read what the answer stored.
    ASSERT_TRUE(scene.client.StepUntil([&] { return scene.myClan().m_ClanPoint == 250; }));
    ASSERT_EQ(scene.Sent("clangibu").size(), 1u);
    EXPECT_EQ(scene.Sent("clangibu")[0].Value("ClanIndex"), "77");
    EXPECT_EQ(scene.myClan().m_ClanLevel, 3);
    EXPECT_EQ(gold().GetValue(), 12345);
    EXPECT_EQ(window().m_ClanPointValueLabel->text(), "50/100");
}

// The three answers act on the same window in turn, so the order matters: the damaged one and code
// 4 must leave the flag at 1 before the good one sets it to 0. The second field of the good answer
// becomes the gold total.
TEST_F(Clan_MyClanInfo_WindowTest, AClaimedRewardHidesTheMarkerAndAFailedOneKeepsIt) {
    scene.JoinClan(false);
    window().m_isExistClanReward = 1;
    window().UpdateWindow();
    EXPECT_TRUE(window().m_ExistDayClanRewardObj->activeSelf());
    EXPECT_EQ(window().RES_getclanreward("1", "0`abc&"), "0");  // damaged: nothing applied
    EXPECT_EQ(window().m_isExistClanReward, 1);
    window().RES_getclanreward("4", "");
    EXPECT_EQ(window().m_isExistClanReward, 1);
    EXPECT_EQ(window().RES_getclanreward("1", "0`777000&"), "1");
    EXPECT_EQ(window().m_isExistClanReward, 0);
    EXPECT_FALSE(window().m_ExistDayClanRewardObj->activeSelf());
    EXPECT_EQ(gold().GetValue(), 777000);
}

// The click only queues a question of kind LeaveClan; the answers are then handed in directly.
// Code 5 keeps clan 77 and tells the player to leave the union first, while code 1 drops the clan
// and shows the clan frame with its master tab disabled.
TEST_F(Clan_MyClanInfo_WindowTest, LeavingAsksFirstThenReopensTheFrameWithoutAClan) {
    scene.JoinClan(true);
    window().ClickLeaveClanBtn();
    ASSERT_EQ(scene.QueuedKinds(), std::vector<GameMessageType>{GameMessageType::LeaveClan});
    EXPECT_EQ(scene.Queued()[0], NumberedMessage::Text(157));
    scene.ClearQueue();

    window().RES_leaveclan("5", "");
    EXPECT_EQ(scene.myClan().m_ClanIndex, 77);
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{"연맹을 탈퇴하여아 길드탈퇴가 가능합니다."});
    scene.ClearQueue();

    window().RES_leaveclan("1", "");
    EXPECT_EQ(scene.myClan().m_ClanIndex, -1);
    EXPECT_TRUE(Main::m_ClanWindow->m_isVisible);
    EXPECT_FALSE(Main::m_ClanWindow->m_TabBtns[ClanWindow::kMasterTab]->isEnabled());
    EXPECT_TRUE(window().m_ClanShowHideObjs[1]->activeSelf());
    // Compares the first entry only, so further messages queued behind it do not matter here.
    EXPECT_EQ(scene.Queued().front(), NumberedMessage::Text(161));
}

// The flag given to JoinClan decides whether the player is the master. The refused click comes
// first, while the editor is still closed, so its visibility afterwards can be put down to the
// second click.
TEST_F(Clan_MyClanInfo_WindowTest, OnlyTheMasterEditsTheNotice) {
    ChangeClanNoticeWindow& editor = *Main::m_ChangeClanNoticeWindow;
    scene.JoinClan(false);
    window().ClickEditClanNotice();
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(156)});
    EXPECT_FALSE(editor.m_isVisible);
    scene.ClearQueue();
    scene.JoinClan(true);
    window().ClickEditClanNotice();
    EXPECT_TRUE(scene.Queued().empty());
    EXPECT_TRUE(editor.m_isVisible);
}

// Taps by button id instead of calling the handler, so this also covers the binding between the
// button and the popup.
TEST_F(Clan_MyClanInfo_WindowTest, TheCreateButtonOpensTheCreationPopup) {
    window().UpdateWindow();
    ASSERT_TRUE(scene.client.Tap(Clan_MyClanInfo_Window::kOpenCreateButtonId));
    EXPECT_TRUE(Main::m_Clan_CreateClan_Window->m_isVisible);
}

}  // namespace
}  // namespace game
