// The currency counters: the true 64-bit value, the label that eases toward it
// frame by frame under the manual clock, and the notices and sounds of a rise.

#include "data/ValueController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CounterSceneFixture.h"
#include "text/Format.h"

namespace game {
namespace {

class ValueControllerTest : public countertest::CounterSceneFixture {
public:
    // The easing weight is 0 in the first frame after a new total and 1/30 in the second, so it
    // reaches 1 in frame 31; the 33 settle frames leave two to spare.
    static constexpr int kOneSecondOfFrames = 30;
    // A few frames past one second: the easing weight has reached 1.
    static constexpr int kSettleFrames = kOneSecondOfFrames + 3;
};

TEST_F(ValueControllerTest, AGoldRiseEasesTheLabelAndGivesOneNoticeAndOneCoinSound) {
    ValueController& gold = *user().m_GoldController;
    gold.SetValue(5000);  // the first total (the login answer): no notice, no sound
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "5,000");
    EXPECT_TRUE(NoticeTexts().empty());
    EXPECT_EQ(Plays(ValueController::kRiseSound), 0u);

    // The notice and the sound come from SetValue itself: both are checked before another frame
    // runs. The notice carries the rise, 5200 - 5000 = 200, not the total.
    gold.SetValue(5200);
    EXPECT_EQ(gold.GetValue(), 5200);
    EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"[FFF200]골드[-] 획득 [FFF200]x200[-]"});
    EXPECT_EQ(Plays(ValueController::kRiseSound), 1u);

    Step();  // the first frame after SetValue has weight 0: the label does not move
    EXPECT_EQ(LabelText(6140), "5,000");
    Step(5);
    // Six frames after SetValue the weight is 5/30, so the label must stand somewhere between the
    // two totals.
    const std::string moving = LabelText(6140);
    EXPECT_NE(moving, "5,000");
    EXPECT_NE(moving, "5,200");
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "5,200");
    // Easing on to the end adds no second notice or sound; they belong to the call, not to the
    // frames.
    EXPECT_EQ(NoticeTexts().size(), 1u);
    EXPECT_EQ(Plays(ValueController::kRiseSound), 1u);
}

TEST_F(ValueControllerTest, TheLabelCountsUpFromZeroWithinOneSecond) {
    EXPECT_EQ(LabelText(6140), "0");
    user().m_GoldController->SetValue(5000);
    Step(2);
    // The number is rounded, not cut, which would give 166.
    EXPECT_EQ(LabelText(6140), "167");  // weight 1/30: 5000/30 = 166.7
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "5,000");
}

TEST_F(ValueControllerTest, ARedrawOfTheSameNumberRestoresATextWrittenElsewhere) {
    ValueController& gold = *user().m_GoldController;
    gold.SetValue(5000);
    Step(kSettleFrames);
    gold.SetValue(5200);
    // Stops midway at weight 2/30, so that the number last written is neither of the two totals.
    Step(3);
    const std::string moving = LabelText(6140);
    ASSERT_NE(moving, "5,000");
    ASSERT_NE(moving, "5,200");
    // The counter does not learn of this write. If it compared just its own old and new number
    // before drawing, this text would stay.
    labels.at(6140)->SetText("written elsewhere");
    // The frame after a new total has weight 0: the eased value, and so the number
    // formatted, stay where they were, but the label is written again.
    gold.SetValue(5300);
    Step();
    EXPECT_EQ(LabelText(6140), moving);
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "5,300");
}

TEST_F(ValueControllerTest, EnoughValueCountsEquality) {
    ValueController& jewels = *user().m_JewelController;
    jewels.SetValue(300);
    // No frame has run since SetValue, so the answer has to come from the true value and not from
    // the number still easing on the label.
    EXPECT_TRUE(jewels.isEnoughValue(300));
    EXPECT_TRUE(jewels.isEnoughValue(299));
    EXPECT_FALSE(jewels.isEnoughValue(301));
    jewels.SetValue(299);
    EXPECT_FALSE(jewels.isEnoughValue(300));
}

TEST_F(ValueControllerTest, ARiseFromZeroGivesANoticeButNoSound) {
    ValueController& jewels = *user().m_JewelController;
    // This 0 uses up the silent first total. The 50 is then a rise and gives a notice, but the
    // sound also needs an old value other than 0.
    jewels.SetValue(0);
    jewels.SetValue(50);
    EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"[FF00FF]루비[-] 획득 [FF00FF]x50[-]"});
    EXPECT_EQ(Plays(ValueController::kRiseSound), 0u);
}

TEST_F(ValueControllerTest, ALowerTotalCountsDownWithoutNoticeOrSound) {
    ValueController& gold = *user().m_GoldController;
    gold.SetValue(900);
    Step(kSettleFrames);
    // The fall is eased like a rise, from 900 down to 400.
    gold.SetValue(400);
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "400");
    EXPECT_TRUE(NoticeTexts().empty());
    EXPECT_EQ(Plays(ValueController::kRiseSound), 0u);
}

TEST_F(ValueControllerTest, ATotalBeyondFloatPrecisionEndsOnItsExactDigits) {
    ValueController& gold = *user().m_GoldController;
    // Floats from here on are 2 apart, so a label formatted from the eased float would end on
    // 16,777,216.
    gold.SetValue((1LL << 24) + 1);  // 16,777,217 has no float of its own
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "16,777,217");
    // This total is beyond 32 bits as well, so no step on the way to the label may narrow it.
    gold.SetValue(5000000000LL);
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "5,000,000,000");
}

TEST_F(ValueControllerTest, ARiseBelowAFloatStepOnALargeTotalReachesTheLabel) {
    ValueController& gold = *user().m_GoldController;
    gold.SetValue(100000000);
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "100,000,000");
    // Floats near 100,000,000 are 8 apart, and all three totals round to 100,000,000 itself. The
    // label must still follow the changes of +3, +1 and -3.
    for (const std::int64_t total : {100000003LL, 100000004LL, 100000001LL}) {
        gold.SetValue(total);
        Step(kSettleFrames);
        EXPECT_EQ(LabelText(6140), text::Format("{0:N0}", total));
    }
}

TEST_F(ValueControllerTest, TicketsAndPasswordChestsHaveTheirOwnNotices) {
    // The first total of each counter is silent, so the notices carry the differences 4 - 1 = 3
    // and 3 - 2 = 1, in the order of the calls.
    user().m_RaidTicketController->SetValue(1);
    user().m_RaidTicketController->SetValue(4);
    user().m_PasswordChestController->SetValue(2);
    user().m_PasswordChestController->SetValue(3);
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"[FFF200]티켓[-] 획득 [FFF200]x3[-]",
                                                       "[FFF200]비번상자[-] 획득 [FFF200]x1[-]"}));
}

TEST_F(ValueControllerTest, OtherCountersNeverShowANotice) {
    for (ValueController* counter : {user().m_MedalController, user().m_KryptonController,
                                     user().m_InGameTotalGoldController, user().m_InGamePlusGoldController,
                                     user().m_MPPotionItemController, user().m_CriticalBuffItemController}) {
        // The 10 is the silent first total; the step to 20000 is the rise, one sound for each of
        // the six counters.
        counter->SetValue(10);
        counter->SetValue(20000);
    }
    EXPECT_TRUE(NoticeTexts().empty());
    EXPECT_EQ(Plays(ValueController::kRiseSound), 6u);  // every rise from a non-zero value sounds
}

TEST_F(ValueControllerTest, ALocalChangeSoundsByItsSignWithoutNotice) {
    ValueController& medals = *user().m_MedalController;
    medals.SetValue(10);
    // AddValue takes a change, not a total: 10 - 3 = 7.
    medals.AddValue(-3);
    EXPECT_EQ(medals.GetValue(), 7);
    EXPECT_EQ(Plays(ValueController::kFallSound), 1u);
    medals.AddValue(2);
    EXPECT_EQ(Plays(ValueController::kRiseSound), 1u);
    medals.AddValue(0);
    // One fall and one rise make two plays in all; the change of 0 and the first total added none.
    EXPECT_EQ(runtime.audio().played().size(), 2u);
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(ValueControllerTest, ALocalChangeLongAfterTheLastTotalJumpsAtTheNextFrame) {
    ValueController& medals = *user().m_MedalController;
    medals.SetValue(10);
    Step(kSettleFrames);
    // AddValue does not restart the easing. The second that began with SetValue(10) is over, so
    // the weight is already 1 and the next frame shows 10 + 1000. After a SetValue that frame
    // would still show 10.
    medals.AddValue(1000);
    Step();
    EXPECT_EQ(LabelText(6143), "1,010");
}

TEST_F(ValueControllerTest, ResetValueOnlyZeroesTheTrueValue) {
    ValueController& coins = *user().m_InGamePlusGoldController;
    coins.SetValue(40);
    coins.ResetValue();
    EXPECT_EQ(coins.GetValue(), 0);
    EXPECT_TRUE(NoticeTexts().empty());
}

TEST_F(ValueControllerTest, AShownPlusSignForPositiveValues) {
    ValueController& gold = *user().m_GoldController;
    // Binds the same label again with the plus sign on and redraws it without a frame. Zero is not
    // positive and stays "0".
    gold.InitGUI(6140, true);
    EXPECT_EQ(LabelText(6140), "0");
    gold.SetValue(1234);
    Step(kSettleFrames);
    EXPECT_EQ(LabelText(6140), "+1,234");
}

TEST_F(ValueControllerTest, ARiseBeyond32BitsGivesTheNarrowedCount) {
    ValueController& gold = *user().m_GoldController;
    gold.SetValue(1);
    gold.SetValue(1 + (1LL << 32) + 5);  // the rise narrowed to 32 bits is 5
    EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"[FFF200]골드[-] 획득 [FFF200]x5[-]"});
}

TEST_F(ValueControllerTest, ExtremeTotalsWrapInsteadOfOverflowing) {
    ValueController& gold = *user().m_GoldController;
    gold.SetValue(INT64_MIN);
    gold.SetValue(INT64_MAX);  // the difference wraps; narrowed it is -1: no notice
    EXPECT_TRUE(NoticeTexts().empty());
    // Plain signed addition would be undefined here; the counter has to wrap from INT64_MAX round
    // to INT64_MIN.
    gold.AddValue(1);
    EXPECT_EQ(gold.GetValue(), INT64_MIN);
}

}  // namespace
}  // namespace game
