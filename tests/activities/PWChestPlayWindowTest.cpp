// The password chest's play window: starting and resuming a game, the try
// request, the scored history rows, the won and lost states and the answers
// that must change nothing.

#include <gtest/gtest.h>

#include "activities/PWChestPlayWindow.h"
#include "activities/PasswardChestPlayingbtn.h"
#include "activities/PasswordChestPalySlot.h"
#include "activities/PasswordChestPalySlotNumber.h"
#include "core/NumberedMessage.h"
#include "platform/Analytics.h"
#include "SideActivityClient.h"
#include "text/Format.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

class PWChestPlayWindowTest : public ::testing::Test {
public:
    PWChestPlayWindow& play() { return *Main::m_PWChestPlayWindow; }
    // The pool keeps rows it is not using, so its size is not the number of tries shown. Only rows
    // in use are returned, in pool order, which is the order of the tries.
    std::vector<PasswordChestPalySlot*> Rows() {
        std::vector<PasswordChestPalySlot*> rows;
        const widgets::PooledList& pool = play().m_List.pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i)) rows.push_back(pool.row(i)->GetComponent<PasswordChestPalySlot>());
        return rows;
    }
    std::string Status() { return play().m_LeftTryCntLabel->text(); }
    // The answer has to be in place before the tap, because the tap sends the request. A failed
    // ASSERT here leaves only this helper, and the calling test runs on.
    void Try(const std::string& body) {
        c.AnswerBody("trypasswordchest", "1", body);
        ASSERT_TRUE(c.h.Tap(PWChestPlayWindow::kTryButtonId));
        ASSERT_TRUE(c.h.StepUntilIdle());
    }

    sidetest::SideActivityClient c;
};

TEST_F(PWChestPlayWindowTest, ANewGameStartsTheWheelsAtZeroOneTwoThree) {
    // The arguments are the tries left, the most tries allowed and the saved history. With no
    // history the wheels have no last try to copy and take their starting digits.
    play().init(6, 6, "");
    EXPECT_EQ(play().GetCurTryPasswordString(), "0,1,2,3");
    play().OpenWindow();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Status(), PWChestPlayWindow::kTryText);
    EXPECT_TRUE(play().m_TryBtn->isEnabled());

    // The fields after the leading 0 are the tries left, eight numbers (the four digits tried,
    // then a score for each), the won flag and the reward.
    c.AnswerBody("trypasswordchest", "1", "0`5`0,1,2,3,0,0,0,0`0`0&");
    ASSERT_TRUE(c.h.Tap(PWChestPlayWindow::kTryButtonId));
    ASSERT_TRUE(c.h.StepUntilIdle());
    const auto requests = c.RequestsFor("trypasswordchest");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(sidetest::SideActivityClient::OwnKeys(requests[0]),
              (std::vector<std::string>{"select", "UserID", "ClientPassword"}));
    EXPECT_EQ(requests[0].Value("ClientPassword"), "0,1,2,3");
}

TEST_F(PWChestPlayWindowTest, AScoredTryAddsARowAndLocksTheRightDigits) {
    play().init(6, 6, "");
    play().OpenWindow();
    // Digits 3, 0, 7, 1 score 2, 0, 1, 2. A score of 2 is a right digit, so the first and last
    // wheels lock, while 0 and 1 leave theirs free.
    Try("0`5`3,0,7,1,2,0,1,2`0`0&");
    EXPECT_EQ(play().m_LeftTryCnt, 5);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_CurMaxCntLabel->text(), "1 / 6");
    const engine::Color green(0, 1, 0, 1), black(0, 0, 0, 1);
    // By score: 2 has a clear background and a green digit, 0 a red background and 1 an orange
    // one, both with a black digit.
    const engine::Color backgrounds[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {247 / 255.f, 148 / 255.f, 29 / 255.f, 1}, {0, 0, 0, 0}};
    const engine::Color digits[] = {green, black, black, green};
    const char* texts[] = {"3", "0", "7", "1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[0]->m_PasswordChestPalySlotNumbers[i]->m_ColorBG->color(), backgrounds[i]) << i;
        EXPECT_EQ(rows[0]->m_PasswordChestPalySlotNumbers[i]->m_NumLabel->color(), digits[i]) << i;
        EXPECT_EQ(rows[0]->m_PasswordChestPalySlotNumbers[i]->m_NumLabel->text(), texts[i]) << i;
    }
    const bool locked[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(!play().m_PasswardChestPlayingbtns[i]->m_UpBtn->isEnabled(), locked[i]) << i;
    // Unlocked wheels also stay on the digits just tried instead of going back to the starting
    // ones.
    EXPECT_EQ(play().GetCurTryPasswordString(), "3,0,7,1");
    EXPECT_EQ(Status(), PWChestPlayWindow::kTryText);
    EXPECT_TRUE(c.Messages().empty());
}

TEST_F(PWChestPlayWindowTest, TheLoginHistoryKeepsTheEntriesAfterTheFirstCaret) {
    struct Case {
        const char* log;
        std::size_t rows;
    };
    // The text is split at carets and the piece before the first is dropped. An entry needs eight
    // numbers with its digits from 0 to 9, so 10 and -1 lose theirs. In the last case "x", "bad"
    // and "1,2" all go and one row remains.
    const Case cases[] = {{"", 0}, {"^3,0,7,1,2,0,1,2", 1}, {"^1,2,3,4,0,0,0,0^5,6,7,8,1,1,1,1", 2},
                          {"^1,2,3,10,0,0,0,0^-1,2,3,4,0,0,0,0", 0}, {"x^1,2,3,4,0,0,0,0^bad^1,2", 1}};
    for (const Case& test : cases) {
        // The same window is set up again for each case, so rows from the one before must be
        // released: the fourth case expects none after the third showed two.
        play().init(3, 6, test.log);
        play().UpdateWindow();
        EXPECT_EQ(Rows().size(), test.rows) << test.log;
        EXPECT_EQ(play().m_PlayResultList.size(), test.rows) << test.log;
    }
    // Rows are numbered by the entries kept, so the one good entry is number 1 even though a
    // damaged one stood beside it in the text.
    EXPECT_EQ(Rows()[0]->m_CurMaxCntLabel->text(), "1 / 6");
}

TEST_F(PWChestPlayWindowTest, AWonTryShowsTheRewardAndDisablesTheTryButton) {
    play().init(6, 6, "");
    play().OpenWindow();
    // Three tries are left, the won flag is 1 and the reward is 50000. The win ends the game
    // although tries remain.
    Try("0`3`4,5,6,7,2,2,2,2`1`50000&");
    EXPECT_TRUE(play().m_Clear);
    EXPECT_EQ(Status(), PWChestPlayWindow::kWonText);
    EXPECT_FALSE(play().m_TryBtn->isEnabled());
    EXPECT_EQ(c.Messages(), std::vector<std::string>{text::Format(NumberedMessage::Text(191), 50000)});
    const auto events = c.h.analytics().EventsOf("비번상자");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().action, "성공(도전시도수)");
    EXPECT_EQ(events.back().label, "6");
    // Reopened with tries left: still won.
    play().CloseWindow();
    play().OpenWindow();
    EXPECT_FALSE(play().m_TryBtn->isEnabled());
}

TEST_F(PWChestPlayWindowTest, TheLastFailedTryLosesTheGame) {
    // One of two tries is already in the history, so the next one is the last.
    play().init(1, 2, "^1,2,3,4,0,0,0,0");
    play().OpenWindow();
    // No tries left and a won flag of 0 together make the game lost. One right digit, the 1 in the
    // scores, does not alter that.
    Try("0`0`5,6,7,8,1,0,0,0`0`0&");
    EXPECT_EQ(Status(), PWChestPlayWindow::kLostText);
    EXPECT_FALSE(play().m_TryBtn->isEnabled());
    EXPECT_EQ(c.Messages(), std::vector<std::string>{NumberedMessage::Text(190)});
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[1]->m_CurMaxCntLabel->text(), "2 / 2");
}

TEST_F(PWChestPlayWindowTest, RefusedOrDamagedTriesChangeNothing) {
    // Refusals come first, then a short record, a score that is not a number, a try count that is
    // not a number, and a digit of 17, which is outside 0 to 9.
    const std::pair<const char*, const char*> answers[] = {
        {"0", ""}, {"2", ""}, {"1", "0`5`3,0,7&"}, {"1", "0`5`3,0,7,1,2,0,1,x`0`0&"}, {"1", "0`x`3,0,7,1,2,0,1,2`0`0&"},
        {"1", "0`5`3,0,17,1,2,0,1,2`0`0&"}};
    for (const auto& [result, body] : answers) {
        play().init(6, 6, "");
        play().OpenWindow();
        c.AnswerBody("trypasswordchest", result, body);
        // Runs the request directly, without a tap on the try button.
        c.h.StartTask(play().REQ_TryPasswordChest());
        ASSERT_TRUE(c.h.StepUntilIdle());
        EXPECT_EQ(play().m_LeftTryCnt, 6) << body;
        EXPECT_TRUE(play().m_PlayResultList.empty()) << body;
        // A damaged body still holds readable digits such as 3,0,7, so wheels left at their
        // starting digits show that nothing was applied in part.
        EXPECT_EQ(play().GetCurTryPasswordString(), "0,1,2,3") << body;
    }
}

}  // namespace
}  // namespace game
