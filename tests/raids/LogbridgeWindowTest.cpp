/*
 * Checks the bridge run window: its one-hour countdown, the five opponent cards, the attack limits
 * and the reward claim. The fixture opens the window once, and most tests then feed a made-up run
 * answer to RES_getlogbridgeinfo and read labels, buttons and cards. Elapsed seconds arrive from
 * the server and are advanced locally by the clock, so both sources matter to the time tests.
 * Where a click should reach the server, the count of sent requests is the proof.
 */
#include "raids/LogbridgeWindow.h"

#include <gtest/gtest.h>

#include "core/NumberedMessage.h"
#include "raids/LogBridgeCharSlot.h"
#include "raids/LogBridgeManager.h"
#include "text/Format.h"
#include "union/UnionScene.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

// A run answer: elapsed seconds, die flags, attacks left, rank and points, and the five opponents.
std::string RunAnswer(double elapsed, const std::string& dieFlags, int attacks = 7, int rank = 0, int points = 0,
                const std::string& ids = "a1,b2,c3,d4,e5") {
    // The first record describes the run and its ids field names who belongs on the cards. The
    // five opponent records follow regardless of ids, so a shorter list yields records without a
    // card.
    std::string body = text::Format("{0}`{1}`{2}`{3}`500`{4}`{5}&", elapsed, ids, dieFlags, attacks, rank, points);
    for (const char* id : {"a1", "b2", "c3", "d4", "e5"})
        body += text::Format("{0}`Rival-{0}`1`Clan`1200`100`2`2&", id);
    return body;
}

class LogbridgeWindowTest : public ::testing::Test {
protected:
    // Opening the window can queue messages of its own, so the queue is emptied before a test
    // starts counting.
    LogbridgeWindowTest() {
        scene.Answer("getlogbridgeinfo", "3");
        scene.Answer("logbridgeranking", "3");
        board().OpenWindow();
        EXPECT_TRUE(scene.client.StepUntilIdle());
        scene.ClearQueue();
    }
    LogbridgeWindow& board() { return *Main::m_LogbridgeWindow; }
    LogBridgeCharSlot& card(std::size_t i) { return *board().m_LogBridgeEnemyCharSlot[i]; }
    std::string TimeLabel() { return board().m_LeftBattleTimeLabel->text(); }

    uniontest::UnionScene scene;
};

TEST_F(LogbridgeWindowTest, TheTimeLabelCountsDownAndReadsOverAtTheHour) {
    ASSERT_EQ(board().RES_getlogbridgeinfo("1", RunAnswer(3590, "0,0,0,0,0")), "1");
    scene.client.Step();
    // 3600 - 3590 leaves 10 s; the first frame takes a fraction off, and whole seconds are cut,
    // not rounded, which gives 9.
    EXPECT_EQ(TimeLabel(), "00:09");  // 3590 s and the first frame
    scene.client.StepSeconds(10);
    EXPECT_EQ(TimeLabel(), "시간초과");
    // 125.7 s left.
    board().RES_getlogbridgeinfo("1", RunAnswer(3600 - 125.7, "0,0,0,0,0"));
    // Zeroed so that the direct call below redraws at once, with no frame eating into the 125.7 s.
    // That is 2 minutes and 5.7 seconds, shown as 02:05.
    board().m_fUpdateTime = 0;
    board().UpdateLeftBattleTimeLabel();
    EXPECT_EQ(TimeLabel(), "02:05");
}

TEST_F(LogbridgeWindowTest, TheFetchCountsTheRunFromNowNotFromSignIn) {
    // Puts the last check 3000 s in the past by the time the answer arrives. If the answer did not
    // move it to now, the next frame would add those seconds to the 100 and give about 3100
    // instead of 101.
    board().m_LastCheckTime = scene.client.clock().LocalNow();
    scene.client.clock().Advance(3000);  // fifty minutes after sign-in
    board().RES_getlogbridgeinfo("1", RunAnswer(100, "0,0,0,0,0"));
    scene.client.StepSeconds(1);
    EXPECT_LT(board().m_BridgeElapsedTime, 102.0);
}

TEST_F(LogbridgeWindowTest, AnAttackAtTheHourIsAcceptedAndAfterItRefused) {
    struct Case {
        double elapsed;
        int attacks;
        int refusal;  // 0: the opponent is fetched
    };
    // The limit itself still counts as in time: 3600 passes, 3600.5 does not. The last case has
    // time left, so only the missing attacks can refuse it.
    const Case cases[] = {{3600, 3, 0}, {3600.5, 3, 184}, {100, 0, 185}};
    for (const Case& c : cases) {
        scene.client.server().ClearRequests();
        scene.ClearQueue();
        // Set right before the click, with no frame between, so the exact boundary value is what
        // gets tested.
        board().m_BridgeElapsedTime = c.elapsed;
        board().m_LeftAttackCnt = c.attacks;
        scene.Answer("getlogbridgeenemycharinfo", "2");
        board().ClickEnterBattle(1, card(1).m_UserData);
        ASSERT_TRUE(scene.client.StepUntilIdle());
        EXPECT_EQ(scene.Sent("getlogbridgeenemycharinfo").size(), c.refusal == 0 ? 1u : 0u) << c.elapsed;
        if (c.refusal != 0) {
            EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(c.refusal)});
        }
    }
}

TEST_F(LogbridgeWindowTest, DieFlagsDriveTheCardsAndTheReward) {
    // All five dead enables the reward. Zero attacks left brings up the reset button, and rank 0
    // with 0 points means unranked, shown as dashes.
    board().RES_getlogbridgeinfo("1", RunAnswer(10, "1,1,1,1,1", 0, 0, 0));
    EXPECT_TRUE(board().isClear());
    EXPECT_TRUE(board().m_RewardBtn->isEnabled());
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(card(i).gameObject().activeSelf()) << i;
        EXPECT_FALSE(card(i).m_Card.m_ChangeBtn->activeSelf()) << i;
    }
    EXPECT_EQ(board().m_LeftAttackCntLabel->text(), "0 / 7");
    EXPECT_TRUE(board().m_ResetAttackCntBtn->gameObject().activeSelf());
    EXPECT_EQ(board().m_RankingLabel->text(), "-");
    EXPECT_EQ(board().m_PointLabel->text(), "-");

    // Flags the text lacks are alive; an empty text leaves every card as it was.
    board().RES_getlogbridgeinfo("1", RunAnswer(10, "1,0", 2, 3, 40));
    EXPECT_TRUE(card(0).m_isDie);
    // Only two flags came for five cards. Cards 1 to 4 were dead a moment ago, so this also shows
    // that a new answer revives them.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_FALSE(card(i).m_isDie) << i;
    EXPECT_FALSE(board().m_RewardBtn->isEnabled());
    EXPECT_EQ(board().m_RankingLabel->text(), "3");
    board().m_LogBridgeEnemyisDie.clear();
    // With m_LogBridgeEnemyisDie emptied, the flags passed here do not reach the cards: card 1
    // stays alive although its flag is 1.
    board().SetCurDieState("1,1,1,1,1");
    EXPECT_FALSE(card(1).m_isDie);
}

TEST_F(LogbridgeWindowTest, OpponentsOutsideTheFiveIdsAreNotShown) {
    // Records for c3, d4 and e5 still arrive, but without a place in the id list they fill no
    // card.
    board().RES_getlogbridgeinfo("1", RunAnswer(10, "0,0,0,0,0", 7, 0, 0, "a1,b2"));
    EXPECT_EQ(card(0).m_UserData.m_UserID, "a1");
    EXPECT_EQ(card(1).m_UserData.m_UserID, "b2");
    EXPECT_FALSE(card(2).m_HasUserData);
    EXPECT_EQ(board().GetEnemySortIndex(""), -1);
}

TEST_F(LogbridgeWindowTest, TheClaimDisablesTheRewardAndTheNextOpeningFetchesANewRun) {
    board().RES_getlogbridgeinfo("1", RunAnswer(10, "1,1,1,1,1", 0, 0, 0));
    scene.Answer("getlogbridgereward", "1", "0`900`2`150&");
    board().ClickRewardBtn();
    // The second click comes while the claim is under way and must not send another.
    board().ClickRewardBtn();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_EQ(scene.Sent("getlogbridgereward").size(), 1u);
    EXPECT_FALSE(board().m_RewardBtn->isEnabled());
    EXPECT_EQ(board().m_RankingLabel->text(), "-");  // until the next redraw
    // Cleared so that the count below belongs to the reopening alone, not to the fetch made by the
    // fixture.
    scene.client.server().ClearRequests();
    board().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_EQ(scene.Sent("getlogbridgeinfo").size(), 1u);
}

TEST_F(LogbridgeWindowTest, AnEndAnswerOtherThanOneShowsItsResult) {
    // A result other than 1 is handed back unchanged and queued as a message with the method's
    // name.
    EXPECT_EQ(Main::m_LogBridgeManager->RES_endlogbridge("0", ""), "0");
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{"RES_endlogbridge 0"});
}

}  // namespace
}  // namespace game
