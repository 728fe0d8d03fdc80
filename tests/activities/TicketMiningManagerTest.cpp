// Ticket mining: the ready and waiting states of the labels and buttons, the
// reward counts of the login answer, the collect request and its answers.

#include <gtest/gtest.h>

#include <limits>

#include "activities/TicketMiningManager.h"
#include "core/NumberedMessage.h"
#include "SideActivityClient.h"
#include "widgets/Label.h"

namespace game {
namespace {

// Drives the mining timer from chosen values instead of a login answer, then reads the labels and
// buttons by id after stepping the client.
class TicketMiningManagerTest : public ::testing::Test {
public:
    TicketMiningManager& mining() { return *Main::m_TicketMiningManager; }
    // Sets the timer as though minedSeconds had already been mined. m_LastCheckTime is moved to
    // now so that no earlier time is added on top, and m_fUpdateTime is zeroed so the tests can
    // read fresh labels after a single step.
    void Start(int baseMinutes, int level, double minedSeconds) {
        mining().m_DefaultMiningTimeMin = baseMinutes;
        mining().m_TicketMiningLevel = level;
        mining().m_MiningTime = minedSeconds;
        mining().m_LastCheckTime = c.Now();
        mining().m_fUpdateTime = 0;
    }
    std::string Text(int id) { return c.Find<widgets::Label>(id)->text(); }
    bool Shown(int id) { return c.Object(id)->activeSelf(); }

    sidetest::SideActivityClient c;
};

TEST_F(TicketMiningManagerTest, WaitingShowsTheTimeLeftAndTheCloseButton) {
    // A base of 60 minutes at level 10 gives an interval of 3000 s, not 3600. The extra half
    // second leaves 125.5 s, so the short time of one step cannot pull the display below 125 s, or
    // 02 : 05.
    Start(60, 10, 3000 - 125 - 0.5);  // 125 s left
    c.h.Step();
    EXPECT_EQ(Text(TicketMiningManager::kOutsideTimeLabelId), "02 : 05");
    EXPECT_EQ(Text(TicketMiningManager::kLeftTimeTextLabelId), "2분 남았습니다.");
    EXPECT_FALSE(Shown(TicketMiningManager::kRewardButtonObjId));
    EXPECT_TRUE(Shown(TicketMiningManager::kCloseButtonId));
}

TEST_F(TicketMiningManagerTest, MinedSecondsAtTheIntervalAreReady) {
    // The boundary itself: mined time equal to the 3000 s interval already counts as ready.
    Start(60, 10, 3000);
    c.h.Step();
    EXPECT_EQ(Text(TicketMiningManager::kOutsideTimeLabelId), TicketMiningManager::kReadyText);
    EXPECT_EQ(Text(TicketMiningManager::kLeftTimeTextLabelId), "");
    EXPECT_TRUE(Shown(TicketMiningManager::kRewardButtonObjId));
    EXPECT_FALSE(Shown(TicketMiningManager::kCloseButtonId));
}

TEST_F(TicketMiningManagerTest, AStoppedTimerLeavesTheOutsideLabelEmpty) {
    // A mined time of 0 means the timer is stopped, so three seconds of stepping must not advance
    // it.
    Start(60, 10, 0);
    c.h.StepSeconds(3);
    EXPECT_EQ(mining().m_MiningTime, 0);
    EXPECT_EQ(Text(TicketMiningManager::kOutsideTimeLabelId), "");
}

TEST_F(TicketMiningManagerTest, RewardCountsFillTheFourLabelsInOrder) {
    struct Case {
        const char* list;
        std::vector<std::string> labels;
    };
    // The cases share one window and must run in this order. The 8 in the last case is left from
    // the second, because a skipped value still uses up its place: 5 goes to the third label, not
    // the second.
    const Case cases[] = {
        {"100,2,3,40", {"100", "2", "3", "40"}},
        {"7,8", {"7", "8", "3", "40"}},             // a shorter list leaves the rest
        {"1,x,5,6,9", {"1", "8", "5", "6"}},        // a non-number and extra values are skipped
    };
    for (const Case& test : cases) {
        mining().SetServerRewardCntString(test.list);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Text(TicketMiningManager::kFirstRewardCntLabelId + i), test.labels[i]) << test.list << " " << i;
    }
}

TEST_F(TicketMiningManagerTest, CollectingSetsTheCountersClosesTheWindowAndRestartsTheTimer) {
    Start(60, 10, 3000);
    // The reward button appears once a step has found the timer ready, so this must come before
    // the window is opened and the button tapped.
    c.h.Step();
    ASSERT_TRUE(c.h.Tap(TicketMiningManager::kOpenButtonId));
    c.h.Step();
    ASSERT_TRUE(mining().m_isVisible);
    // After the first field come gold, password chests, raid tickets and jewels. The gold is above
    // 2147483647, so it has to be read as a 64-bit number.
    c.Answer("getminingTicket", "1", {{"0", "3000000000", "4", "11", "250"}});
    ASSERT_TRUE(c.h.Tap(TicketMiningManager::kRewardButtonId));
    ASSERT_TRUE(c.h.StepUntilIdle());

    const auto requests = c.RequestsFor("getminingTicket");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(sidetest::SideActivityClient::OwnKeys(requests[0]),
              (std::vector<std::string>{"select", "UserID", "NewAchievementState"}));
    EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 3000000000LL);
    EXPECT_EQ(sidetest::SideActivityClient::PasswordChests().GetValue(), 4);
    EXPECT_EQ(sidetest::SideActivityClient::RaidTickets().GetValue(), 11);
    EXPECT_EQ(sidetest::SideActivityClient::Jewels().GetValue(), 250);
    EXPECT_FALSE(mining().m_isVisible);
    // The restarted timer must be small but above 0, since 0 would mean stopped and mining would
    // not go on.
    EXPECT_LT(mining().m_MiningTime, 1.0);
    EXPECT_GT(mining().m_MiningTime, 0);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{NumberedMessage::Text(TicketMiningManager::kRewardMessage)});
    c.h.Step();
    EXPECT_FALSE(Shown(TicketMiningManager::kRewardButtonObjId));  // waiting again
}

TEST_F(TicketMiningManagerTest, RefusedOrDamagedAnswersKeepTheTimerAndCounters) {
    // The first damaged body is one field short. The second fails at its fourth field, after a
    // valid gold of 10, and the gold must still be 9, so nothing may be applied until the whole
    // record has been read.
    const std::pair<const char*, const char*> answers[] = {
        {"0", ""}, {"2", ""}, {"1", "0`10`4`11&"}, {"1", "0`10`4`x`250&"}};
    for (const auto& [result, body] : answers) {
        Start(60, 10, 3000);
        sidetest::SideActivityClient::Gold().SetValue(9);
        mining().OpenWindow();
        c.AnswerBody("getminingTicket", result, body);
        c.h.StartTask(mining().REQ_GetMiningTicket());
        ASSERT_TRUE(c.h.StepUntilIdle());
        // At least 3000 rather than equal, because the timer may go on counting while the client
        // steps through the request.
        EXPECT_GE(mining().m_MiningTime, 3000) << body;
        EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 9) << body;
        EXPECT_TRUE(mining().m_isVisible) << body;
        mining().CloseWindow();
    }
}

TEST_F(TicketMiningManagerTest, ServerNumbersAtTheirLimitsDrawWithoutOverflow) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // The first two cases and the last leave far more seconds than an int holds. Held at
    // 2147483647 s, that is 596523 hours, 14 minutes and 7 seconds, and the label shows just the
    // minutes within the hour, hence 14. In the third case a hugely negative base and a high level
    // leave no interval, so the label is empty as in the ready state.
    const struct {
        int minutes, level;
        double mined;
        const char* left;  // the minutes left, as the label shows them
    } cases[] = {
        {kMax, kMin, -1e300, "14분 남았습니다."},  // more seconds left than an int holds
        {kMax, kMin, 1, "14분 남았습니다."},
        {kMin, kMax, 1, ""},                       // no interval: ready at once
        {60, 10, -1e300, "14분 남았습니다."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.minutes);
        Start(test.minutes, test.level, test.mined);
        c.h.Step(2);
        EXPECT_EQ(Text(TicketMiningManager::kLeftTimeTextLabelId), test.left);
    }
}

}  // namespace
}  // namespace game
