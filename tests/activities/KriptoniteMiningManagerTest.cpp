// Kryptonite mining on the device clock: the count and the time to the next
// unit, the stopped timer, the collect request and the answers that must
// change nothing.

#include <gtest/gtest.h>

#include <limits>

#include "activities/KriptoniteMiningManager.h"
#include "SideActivityClient.h"
#include "widgets/Label.h"

namespace game {
namespace {

class KriptoniteMiningManagerTest : public ::testing::Test {
public:
    KriptoniteMiningManager& mining() { return *Main::m_KriptoniteMiningManager; }
    // Starts the timer as the login answer does.
    void Start(int baseMinutes, int level, double minedSeconds) {
        mining().m_DefaultMiningTimeMin = baseMinutes;
        mining().m_KriptoniteMiningLevel = level;
        mining().m_MiningTime = minedSeconds;
        mining().m_LastCheckTime = c.Now();
        mining().m_fUpdateTime = 0;
    }
    std::string CountText() { return c.Find<widgets::Label>(KriptoniteMiningManager::kCountLabelId)->text(); }
    std::string TimeText() { return c.Find<widgets::Label>(KriptoniteMiningManager::kTimeLabelId)->text(); }

    sidetest::SideActivityClient c;
};

struct LabelCase {
    int baseMinutes, level;
    double minedSeconds;
    const char* count;
    const char* time;
};

TEST_F(KriptoniteMiningManagerTest, CountAndTimeToNextUnitFollowTheMinedSeconds) {
    // Half a second below the value, so the frame's own time does not cross a
    // whole second.
    const LabelCase cases[] = {
        {60, 10, 7000 - 0.5, "2", "33 : 20"},      // interval 3000 s
        {60, 10, 160000 - 0.5, "48", "33 : 20"},   // capped, the time keeps counting
        {90, 0, 1400 - 0.5, "0", "06 : 40"},       // 4000 s left: whole hours dropped
        {60, 10, 3000 - 0.5, "0", "00 : 00"},      // half a second before the first unit
    };
    for (const LabelCase& test : cases) {
        Start(test.baseMinutes, test.level, test.minedSeconds);
        c.h.Step();
        EXPECT_EQ(CountText(), test.count) << test.minedSeconds;
        EXPECT_EQ(TimeText(), test.time) << test.minedSeconds;
    }
}

TEST_F(KriptoniteMiningManagerTest, LabelsStartAtZeroAndAStoppedTimerStandsStill) {
    EXPECT_EQ(CountText(), "0");
    EXPECT_EQ(TimeText(), "00:00");
    Start(60, 10, 0);
    c.h.StepSeconds(5);
    EXPECT_EQ(mining().m_MiningTime, 0);
    EXPECT_EQ(CountText(), "0");
    EXPECT_EQ(TimeText(), "00:00");
}

TEST_F(KriptoniteMiningManagerTest, MinedSecondsGrowWithTheDeviceClockAndRedrawOnceASecond) {
    Start(60, 10, 2999.5);
    c.h.Step();
    EXPECT_EQ(CountText(), "0");
    c.h.StepSeconds(0.6);
    EXPECT_EQ(CountText(), "0");  // the next redraw is a second after the first
    c.h.StepSeconds(0.6);
    EXPECT_EQ(CountText(), "1");
    EXPECT_NEAR(mining().m_MiningTime, 2999.5 + 1.2 + 1.0 / 30, 0.1);
    EXPECT_EQ(mining().m_iGetKriptoniteCnt, 1);
}

TEST_F(KriptoniteMiningManagerTest, ALevelAtTheBaseMinutesCountsNothing) {
    Start(10, 10, 500);
    c.h.StepSeconds(2);
    EXPECT_EQ(mining().m_iGetKriptoniteCnt, 0);
    EXPECT_EQ(CountText(), "0");
}

TEST_F(KriptoniteMiningManagerTest, CollectingWithNoUnitShowsTheMessageAndSendsNothing) {
    ASSERT_TRUE(c.h.Tap(KriptoniteMiningManager::kCollectButtonId));
    c.h.StepUntilIdle();
    EXPECT_TRUE(c.RequestsFor("getminingkriptonite").empty());
    EXPECT_EQ(c.Messages(), std::vector<std::string>{KriptoniteMiningManager::kNothingToCollect});
}

TEST_F(KriptoniteMiningManagerTest, CollectingReplacesTheMinedSecondsAndTheKryptoniteTotal) {
    Start(60, 10, 7000 - 0.5);
    c.h.Step();
    c.Answer("getminingkriptonite", "1", {{"0", "12.5", "77", "0"}});
    ASSERT_TRUE(c.h.Tap(KriptoniteMiningManager::kCollectButtonId));
    ASSERT_TRUE(c.h.StepUntilIdle());
    ASSERT_EQ(c.RequestsFor("getminingkriptonite").size(), 1u);
    EXPECT_EQ(sidetest::SideActivityClient::OwnKeys(c.RequestsFor("getminingkriptonite")[0]),
              (std::vector<std::string>{"select", "UserID"}));
    EXPECT_NEAR(mining().m_MiningTime, 12.5, 1.0);
    EXPECT_EQ(sidetest::SideActivityClient::Krypton().GetValue(), 77);
    EXPECT_TRUE(c.Messages().empty());
}

TEST_F(KriptoniteMiningManagerTest, ACollectDownToZeroSecondsKeepsTheTimerRunning) {
    Start(60, 10, 7000 - 0.5);
    c.h.Step();
    ASSERT_EQ(mining().m_iGetKriptoniteCnt, 2);
    c.Answer("getminingkriptonite", "1", {{"0", "0", "77", "0"}});
    ASSERT_TRUE(c.h.Tap(KriptoniteMiningManager::kCollectButtonId));
    ASSERT_TRUE(c.h.StepUntilIdle());
    EXPECT_EQ(mining().m_iGetKriptoniteCnt, 0);
    EXPECT_EQ(CountText(), "0");

    // No more collects on offer, and the clock goes on.
    ASSERT_TRUE(c.h.Tap(KriptoniteMiningManager::kCollectButtonId));
    c.h.StepUntilIdle();
    EXPECT_EQ(c.RequestsFor("getminingkriptonite").size(), 1u);
    c.h.StepSeconds(3);
    EXPECT_GT(mining().m_MiningTime, 2.5);
    EXPECT_EQ(TimeText(), "49 : 57");
}

struct BadAnswer {
    const char* result;
    const char* body;
    bool box;
};

TEST_F(KriptoniteMiningManagerTest, RefusedOrDamagedAnswersChangeNothing) {
    const BadAnswer answers[] = {
        {"0", "", true},
        {"2", "", false},
        {"1", "0`abc`77`0&", true},        // mined seconds not a number
        {"1", "0`12.5&", true},            // short record
        {"1", "0`12.5`77`0&0`x`1`0&", true},  // the second record is damaged: neither applies
    };
    for (const BadAnswer& answer : answers) {
        Start(60, 10, 7000 - 0.5);
        c.h.Step();
        sidetest::SideActivityClient::Krypton().SetValue(5);
        c.h.messageBox().m_YesNoWindows.clear();
        c.h.messageBox().ShowMessage(false);
        c.AnswerBody("getminingkriptonite", answer.result, answer.body);
        c.h.StartTask(mining().REQ_GetMiningKriptonite());
        ASSERT_TRUE(c.h.StepUntilIdle());
        EXPECT_GT(mining().m_MiningTime, 6999) << answer.body;
        EXPECT_EQ(sidetest::SideActivityClient::Krypton().GetValue(), 5) << answer.body;
        EXPECT_EQ(!c.Messages().empty(), answer.box) << answer.result << " " << answer.body;
    }
}

TEST_F(KriptoniteMiningManagerTest, ServerNumbersAtTheirLimitsDrawWithoutOverflow) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int minutes, level;
        double mined;
        const char* count;
        const char* time;
    } cases[] = {
        {kMax, kMin, -1e300, "0", "14 : 07"},  // a count below zero and more seconds than an int holds
        {kMax, kMin, 1e300, "48", "14 : 07"},  // the count at its most
        {60, 10, -1e300, "0", "26 : 00"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mined);
        Start(test.minutes, test.level, test.mined);
        c.h.Step(2);
        EXPECT_EQ(CountText(), test.count);
        EXPECT_EQ(TimeText(), test.time);
    }
}

}  // namespace
}  // namespace game
