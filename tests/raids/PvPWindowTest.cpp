/*
 * Checks the PvP window: the 1800-second cooldown between fights, its paid reset, and the nine
 * seats filled from server records. The cooldown is held as seconds since the last fight, where 0
 * means stopped, and grows by the time passed since the last check. Tests set those two values as
 * sign-in or a fight start would, step the clock and read the label. Seat tests pass records
 * directly to RES_getpvpchairlist and look at the slots.
 */
#include "raids/PvPWindow.h"

#include <gtest/gtest.h>

#include "core/NumberedMessage.h"
#include "data/ValueController.h"
#include "raids/NewPVPCharSlot.h"
#include "raids/PVPManager.h"
#include "text/Format.h"
#include "union/UnionScene.h"
#include "widgets/Label.h"

namespace game {
namespace {

// One seat record of "getpvpchairlist".
std::string Seat(int seat, const std::string& id) {
    return text::Format("{0}`{1}`Holder{0}`4000`91,92`91,2,0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|`0``hello`2`Arena`"
                        "100`2`3`0``1`1&",
                        seat, id);
}

class PvPWindowTest : public ::testing::Test {
protected:
    // The opening's own messages are dropped, so the later queue checks can compare the whole
    // queue.
    PvPWindowTest() {
        scene.Answer("getpvpchairlist", "1");
        window().OpenWindow();
        EXPECT_TRUE(scene.client.StepUntilIdle());
        scene.ClearQueue();
    }
    PvPWindow& window() { return *Main::m_PvPWindow; }
    std::string Label() { return window().m_LeftAttackCoolTimeLabel->text(); }
    bool ResetShown() { return window().m_ResetAttackTimeBtnObj->activeSelf(); }
    // The sign-in's value: seconds since the last fight, counted from now.
    void SignIn(double elapsed) {
        window().m_LastPvPElapsedTime = elapsed;
        // Set together with the elapsed time: an older check time would be added to it on the next
        // frame.
        window().m_LastCheckTime = scene.client.clock().LocalNow();
        window().m_fUpdateTime = 0;
        // A marker text, so a test can tell a label that was never redrawn from one redrawn with
        // the same content.
        window().m_LeftAttackCoolTimeLabel->SetText("untouched");
    }

    uniontest::UnionScene scene;
};

TEST_F(PvPWindowTest, TheCooldownIsStoppedCoolingOrReady) {
    // Stopped: nothing runs and a challenge is refused.
    SignIn(0);
    scene.client.StepSeconds(3);
    EXPECT_EQ(Label(), "untouched");
    // The refusal shows that stopped does not mean ready: 0 blocks a challenge although no
    // countdown is visible.
    window().ClickEnterBattle(window().m_NewPVPCharSlot[8]);
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(188)});
    scene.ClearQueue();

    // 1799 s: the first refresh shows no whole second left, with the reset button; then ready.
    SignIn(1799);
    // One second was left, and this frame uses up part of it, so the whole seconds read 0 while
    // the cooldown still runs. That is why the reset button is still there.
    scene.client.Step();
    EXPECT_EQ(Label(), "00 : 00");
    EXPECT_TRUE(ResetShown());
    scene.client.StepSeconds(1.1);
    EXPECT_EQ(Label(), "레벨부족");  // a new player is below level 26
    EXPECT_FALSE(ResetShown());

    // 125.7 s left reads minutes and seconds within the hour.
    SignIn(1800 - 125.7);
    scene.client.Step();
    EXPECT_EQ(Label(), "02 : 05");
}

TEST_F(PvPWindowTest, ThePaidResetEndsTheCooldown) {
    SignIn(600);
    // Enough for one reset: 150 less the price of 100 gives the 50 in the answer. Those 50 are
    // then too few for the second attempt below.
    scene.user().m_JewelController->SetValue(150);
    window().ClickResetAttackTime();
    scene.client.Step();
    ASSERT_EQ(scene.client.messageBox().m_CurWindowInfo.WindowType, GameMessageType::PvPAttackReset);
    scene.Answer("resetpvpattacktime", "1", "0`50&");
    scene.client.messageBox().ClickYes();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("resetpvpattacktime").size(), 1u);
    EXPECT_EQ(scene.user().m_JewelController->GetValue(), 50);
    // The reset works by moving the elapsed time to the end of the cooldown; setting it to 0 would
    // stop the timer instead.
    EXPECT_GE(window().m_LastPvPElapsedTime, PvPWindow::kResetElapsed);
    // With fewer than 100 jewels the box refuses and sends nothing.
    scene.client.server().ClearRequests();
    scene.ClearQueue();
    window().ClickResetAttackTime();
    scene.client.Step();
    scene.client.messageBox().ClickYes();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_TRUE(scene.Sent("resetpvpattacktime").empty());
}

TEST_F(PvPWindowTest, TheStartCountsTheCooldownFromNowNotFromTheLastCheck) {
    // A timer stopped since sign-in an hour ago: the start must not add that hour.
    window().m_LastPvPElapsedTime = 0;
    window().m_LastCheckTime = scene.client.clock().LocalNow();
    // If the start kept the old check time, the next frame would add 3600 s and the 1800 s
    // cooldown would be over at once.
    scene.client.clock().Advance(3600);
    ASSERT_EQ(Main::m_PVPManager->RES_StartPVP("1", "0`4&"), "1");
    scene.client.StepSeconds(2);
    EXPECT_LT(window().m_LastPvPElapsedTime, 3.0);
    // Above 0 shows that the start has set the stopped timer running.
    EXPECT_GT(window().m_LastPvPElapsedTime, 0.0);
}

TEST_F(PvPWindowTest, SeatsOutsideTheNineAreIgnoredAndUnnamedSeatsKeepTheirCard) {
    window().RES_getpvpchairlist("1", Seat(2, "holder-2") + Seat(5, "holder-5"));
    EXPECT_EQ(window().m_NewPVPCharSlot[2]->m_UserData.m_UserID, "holder-2");
    EXPECT_EQ(window().m_NewPVPCharSlot[2]->m_LevelRange->text(), "Lv.56~60");
    // Valid seats are 0 to 8, so 9 and -1 fall just outside. They come before seat 5 to show that
    // a skipped record does not end the reading.
    window().RES_getpvpchairlist("1", Seat(9, "holder-9") + Seat(-1, "holder-x") + Seat(5, "holder-5b"));
    // Seat 2 is absent from the second answer and keeps its holder: an answer updates the seats it
    // names and does not clear the rest.
    EXPECT_EQ(window().m_NewPVPCharSlot[2]->m_UserData.m_UserID, "holder-2");
    EXPECT_EQ(window().m_NewPVPCharSlot[5]->m_UserData.m_UserID, "holder-5b");
    EXPECT_TRUE(window().m_NewPVPCharSlot[0]->m_UserData.m_UserID.empty());  // never named: left as it was
}

TEST_F(PvPWindowTest, TheOwnSeatShowsTheEditButtonAndNoChallenge) {
    // The seat holder has the player's own id, which swaps the challenge button for the edit
    // button.
    window().RES_getpvpchairlist("1", Seat(8, uniontest::UnionScene::kPlayerId));
    const NewPVPCharSlot& own = *window().m_NewPVPCharSlot[8];
    EXPECT_TRUE(own.m_EditBtnObj->activeSelf());
    EXPECT_FALSE(own.m_Card.m_ChangeBtn->activeSelf());
    EXPECT_EQ(own.m_Card.m_BattleRatingLabel->text(), "BP.4000");
}

TEST_F(PvPWindowTest, AnEndAnswerOtherThanOneShowsItsResult) {
    // The result is returned as it came, and the queued text joins it to the method's name.
    EXPECT_EQ(Main::m_PVPManager->RES_EndPVP("0", ""), "0");
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{"RES_EndPVP 0"});
}

}  // namespace
}  // namespace game
