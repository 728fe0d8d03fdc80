/*
 * Plays the raid window through a simulated client whose server answers are scripted per command.
 * Clicks go in through the window and its rows, frames are stepped until the requests settle, and
 * the checks read the sent requests, the queued messages and the shared user and boss data. Some
 * tests bypass the server and pass an answer body straight to a RES_ method, with records ended by
 * an ampersand and fields split by backquotes. Window, picker and boss table are reached through
 * Main, so state set early in a test carries into its later steps.
 */
#include "raids/DefenseTownWindow.h"

#include <gtest/gtest.h>

#include "core/NumberedMessage.h"
#include "data/SiteRows.h"
#include "data/ValueController.h"
#include "raids/RaidFriendListWindow.h"
#include "raids/RaidListSlot.h"
#include "text/Format.h"
#include "union/UnionScene.h"
#include "widgets/PooledList.h"

namespace game {
namespace {

class DefenseTownWindowTest : public ::testing::Test {
protected:
    // The default raidinfo answer leaves the friend and clear-state fields empty, so opening the
    // window marks no friend as used and no boss as cleared. The clock starts at a fixed local
    // time because the date decides whether raidinfo goes out.
    DefenseTownWindowTest() {
        scene.Answer("raidinfo", "1", "0``&");
        scene.Answer("otheruserinfo", "1");
        scene.client.clock().SetLocal({2026, 3, 14, 23, 0, 0, 0});
    }
    DefenseTownWindow& window() { return *Main::m_DefenseTownWindow; }
    RaidFriendListWindow& picker() { return *Main::m_RaidFriendListWindow; }
    RaidBossTable& boss(std::size_t k) { return *Main::m_GameTableManager->m_RBT.at(k); }
    std::vector<RaidListSlot*> Rows() {
        std::vector<RaidListSlot*> rows;
        const widgets::PooledList& pool = window().m_Rows.pool();
        // Pooled rows outlive their use, so only those marked in use count. The result keeps pool
        // order, and the tests rely on row k standing for boss k.
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i)) rows.push_back(pool.row(i)->GetComponent<RaidListSlot>());
        return rows;
    }
    // Taps the row's attack button and answers the confirmation with Yes.
    void EnterAndConfirm(std::size_t row) {
        // Emptied first, so that a later Queued() holds just what this entry caused.
        scene.ClearQueue();
        Rows().at(row)->ClickAttackBtn();
        scene.client.Step();
        // The confirmation names the ticket count and the boss.
        const RaidBossTable& entered = boss(row);
        // A failed ASSERT leaves this helper before Yes is clicked, but the calling test runs on.
        ASSERT_EQ(scene.client.messageBox().m_CurWindowInfo.exp,
                  text::Format(NumberedMessage::Text(116), entered.m_NeedCouponCnt, entered.m_BossName[0]));
        ASSERT_EQ(scene.client.messageBox().m_CurWindowInfo.WindowType, GameMessageType::EnterRaid);
        scene.client.messageBox().ClickYes();
        scene.client.Step();
    }

    uniontest::UnionScene scene;
};

TEST_F(DefenseTownWindowTest, RaidInfoGoesOutOncePerDayOfTheMonth) {
    struct Case {
        const char* when;
        engine::LocalDateTime local;
        std::size_t sent;
    };
    // The sent column is a running total, as requests are not cleared between cases. The 14th
    // sends one, the 15th a second, and 15 April none, because its day number equals that of the
    // last fetch.
    const Case cases[] = {
        {"first opening", {2026, 3, 14, 23, 0, 0, 0}, 1},
        {"same day, later", {2026, 3, 14, 23, 59, 0, 0}, 1},
        {"after midnight", {2026, 3, 15, 0, 1, 0, 0}, 2},
        {"the 15th of the next month", {2026, 4, 15, 12, 0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        scene.client.clock().SetLocal(c.local);
        window().OpenWindow();
        ASSERT_TRUE(scene.client.StepUntilIdle());
        EXPECT_EQ(scene.Sent("raidinfo").size(), c.sent) << c.when;
    }
}

TEST_F(DefenseTownWindowTest, TheEntryBoxOpensThePickerOnlyWithEnoughTickets) {
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(Rows().size(), 6u);
    const int need = boss(1).m_NeedCouponCnt;
    ASSERT_EQ(need, 4);
    // One ticket short, 3 of 4: the confirmation still appears and the refusal follows the Yes.
    // This case has to run before the accepted one, which leaves the picker visible.
    scene.user().m_RaidTicketController->SetValue(need - 1);
    EnterAndConfirm(1);
    EXPECT_FALSE(picker().m_isVisible);
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(128)});

    scene.user().m_RaidTicketController->SetValue(need);
    EnterAndConfirm(1);
    EXPECT_TRUE(picker().m_isVisible);
    EXPECT_EQ(window().m_CurRaidBossTable, &boss(1));

    // A cleared boss refuses before any ticket check.
    scene.ClearQueue();
    boss(2).m_isClear = 1;
    window().UpdateBossList();
    EXPECT_TRUE(Rows().at(2)->m_XmarkObj->activeSelf());
    // No frame is stepped after this click, so the click itself has to queue the refusal.
    Rows().at(2)->ClickAttackBtn();
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(115)});
}

TEST_F(DefenseTownWindowTest, ClearStatesGoByPositionAndEmptyValuesChangeNothing) {
    // Boss 3 starts out cleared so that keeping its state can be told from writing 0.
    boss(3).m_isClear = 1;
    window().UpdateRaidCurClearState("1,,0,,x");
    EXPECT_EQ(boss(0).m_isClear, 1);
    EXPECT_EQ(boss(1).m_isClear, 0);
    EXPECT_EQ(boss(2).m_isClear, 0);
    EXPECT_EQ(boss(3).m_isClear, 1);  // empty value
    EXPECT_EQ(boss(4).m_isClear, 0);  // no number
    EXPECT_EQ(boss(5).m_isClear, 0);  // beyond the list
}

TEST_F(DefenseTownWindowTest, ADamagedRaidInfoChangesNothingAndShowsTheFailureBox) {
    // The first record is whole, and its states 0,0 would reset boss 1; the second has two fields
    // instead of three. Starting from 1 shows that the good record is not applied before the bad
    // one is found.
    boss(1).m_isClear = 1;
    scene.ClearQueue();
    EXPECT_EQ(window().RES_RaidInfo("1", "0`ann,`0,0&0`short&"), "0");
    EXPECT_EQ(boss(1).m_isClear, 1);
    EXPECT_FALSE(picker().isUsedFriendID("ann"));
    scene.client.Step();
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{""});
}

TEST_F(DefenseTownWindowTest, StartSendsTheChosenFriendsAndTheAnswerSetsTheTickets) {
    struct Case {
        std::vector<std::string> friends;
        const char* sent;
    };
    const Case cases[] = {{{}, ""}, {{"ann", "bob", "cyd"}, "ann,bob,cyd,"}};
    window().m_CurRaidBossTable = &boss(0);
    scene.Answer("startraid", "2");
    for (const Case& c : cases) {
        scene.client.server().ClearRequests();
        picker().m_SelectedFriendList.clear();
        for (const std::string& id : c.friends) {
            FriendData f;
            f.m_UserID = id;
            picker().m_SelectedFriendList.push_back(f);
        }
        // The second click is swallowed while the first request is pending. The next round sends
        // again, so the block must end once the answer is in.
        window().ClickEnterBattle();
        window().ClickEnterBattle();  // one request per intent
        ASSERT_TRUE(scene.client.StepUntilIdle());
        ASSERT_EQ(scene.Sent("startraid").size(), 1u);
        EXPECT_EQ(scene.Sent("startraid")[0].Value("UsedFriendList"), c.sent);
        EXPECT_EQ(scene.Sent("startraid")[0].Value("RaidBossIndex"), "0");
    }
    // Here 12 becomes the stage start count, the listed ids count as used friends, and 3 replaces
    // the ticket count.
    EXPECT_EQ(window().RES_StartRaid("1", "0`12`ann,bob,cyd,`3&"), "1");
    EXPECT_EQ(scene.user().m_RaidTicketController->GetValue(), 3);
    EXPECT_EQ(scene.user().m_UserInfo.m_StageStartCnt, 12);
    EXPECT_TRUE(picker().isUsedFriendID("bob"));
    // A damaged start applies nothing.
    EXPECT_EQ(window().RES_StartRaid("1", "0`x`a,`1&"), "0");
    // Still 3, not the 1 of the damaged answer: the x where a number belongs rejects the whole
    // record.
    EXPECT_EQ(scene.user().m_RaidTicketController->GetValue(), 3);
}

TEST_F(DefenseTownWindowTest, TheEndReportsTheOutcomeAndItsAnswerShowsTheResult) {
    window().m_CurRaidBossTable = &boss(2);
    // The list 0,0,1 goes by position and so clears boss 2, 777 becomes the jewel count, and the
    // last field is the win flag.
    scene.Answer("endraid", "1", "0`13`777`0,0,1`1&");
    scene.client.StartTask(window().REQ_EndRaid());
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("endraid").size(), 1u);
    EXPECT_EQ(scene.Sent("endraid")[0].Value("RaidBossIndex"), "2");
    EXPECT_EQ(scene.Sent("endraid")[0].Value("isWin"), "0");
    EXPECT_TRUE(scene.Sent("endraid")[0].Has("NewAchievementState"));
    EXPECT_EQ(scene.user().m_JewelController->GetValue(), 777);
    EXPECT_EQ(boss(2).m_isClear, 1);
    // The request reported isWin 0, yet the stored result is 1: it follows the server's answer,
    // not the local outcome.
    EXPECT_EQ(window().m_DefenseTowerBossData.m_isWin, 1);
}

}  // namespace
}  // namespace game
