// The password chest's start window: the try limits, starting a game with a
// chest, the missing chest and the lobby button during a game.

#include <gtest/gtest.h>

#include "activities/PWChestPlayWindow.h"
#include "activities/PasswordChestWindowManager.h"
#include "core/NumberedMessage.h"
#include "SideActivityClient.h"
#include "widgets/Label.h"

namespace game {
namespace {

class PasswordChestWindowManagerTest : public ::testing::Test {
public:
    PasswordChestWindowManager& start() { return *Main::m_PasswordChestWindowManager; }
    PWChestPlayWindow& play() { return *Main::m_PWChestPlayWindow; }
    std::string Reward() { return start().m_CurRewardRubyCntLabel->text(); }

    sidetest::SideActivityClient c;
};

// Checks the limit the window stores and the reward it shows for it. That the stored limit reaches
// the server is checked by the test that starts a game.
TEST_F(PasswordChestWindowManagerTest, EachLimitButtonSendsOneLessThanItsNumber) {
    EXPECT_EQ(start().m_CurMaxTryCnt, 6);  // bound: the first button's value
    EXPECT_EQ(Reward(), "50,000");
    struct Case {
        int id, limit;
        const char* reward;
    };
    // Fewer tries pay more: 6 tries show 50,000 and 2 tries show 10,000,000. Button 4210 comes
    // last because its limit of 6 is also the starting value; tapped after 4214 it has to change 2
    // back to 6.
    const Case cases[] = {{4211, 5, "100,000"}, {4212, 4, "1,500,000"}, {4213, 3, "5,000,000"},
                          {4214, 2, "10,000,000"}, {4210, 6, "50,000"}};
    start().OpenWindow();
    for (const Case& test : cases) {
        ASSERT_TRUE(c.h.Tap(test.id)) << test.id;
        EXPECT_EQ(start().m_CurMaxTryCnt, test.limit) << test.id;
        EXPECT_EQ(Reward(), test.reward) << test.id;
    }
}

TEST_F(PasswordChestWindowManagerTest, StartingWithoutAChestShowsTheMessageAndSendsNothing) {
    // The chest count is checked on the client before anything is sent, so the tap ends in message
    // 139 with no request.
    sidetest::SideActivityClient::PasswordChests().SetValue(0);
    start().OpenWindow();
    ASSERT_TRUE(c.h.Tap(PasswordChestWindowManager::kStartButtonId));
    c.h.StepUntilIdle();
    EXPECT_TRUE(c.RequestsFor("startpasswordchest").empty());
    EXPECT_EQ(c.Messages(), std::vector<std::string>{NumberedMessage::Text(139)});
}

TEST_F(PasswordChestWindowManagerTest, StartingSpendsAChestAndOpensThePlayWindow) {
    sidetest::SideActivityClient::PasswordChests().SetValue(1);
    start().OpenWindow();
    EXPECT_EQ(start().m_LeftPasswordChestCntLabel->text(), "1");
    ASSERT_TRUE(c.h.Tap(4212));  // limit 4
    // The two fours become the tries left and the limit of the new game, matching the limit picked
    // above.
    c.Answer("startpasswordchest", "1", {{"0", "0", "4", "4"}});
    ASSERT_TRUE(c.h.Tap(PasswordChestWindowManager::kStartButtonId));
    ASSERT_TRUE(c.h.StepUntilIdle());
    const auto requests = c.RequestsFor("startpasswordchest");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(sidetest::SideActivityClient::OwnKeys(requests[0]),
              (std::vector<std::string>{"select", "UserID", "MaxTryCnt", "NewAchievementState"}));
    EXPECT_EQ(requests[0].Value("MaxTryCnt"), "4");
    EXPECT_EQ(sidetest::SideActivityClient::PasswordChests().GetValue(), 0);
    // A successful start swaps the windows: this one closes and the play window opens with a fresh
    // game.
    EXPECT_FALSE(start().m_isVisible);
    EXPECT_TRUE(play().m_isVisible);
    EXPECT_EQ(play().m_LeftTryCnt, 4);
    EXPECT_EQ(play().m_MaxTryCnt, 4);
    EXPECT_EQ(play().GetCurTryPasswordString(), "0,1,2,3");
}

TEST_F(PasswordChestWindowManagerTest, DuringAGameTheLobbyButtonOpensThePlayWindow) {
    // Two tries left and a saved try mean a game is under way, so OpenWindow hands over to the
    // play window and the start window stays hidden.
    play().init(2, 6, "^1,2,3,4,0,0,0,0");
    start().OpenWindow();
    EXPECT_FALSE(start().m_isVisible);
    EXPECT_TRUE(play().m_isVisible);
    play().CloseWindow();
    // With no tries left there is no game to resume, and the same call shows the start window.
    play().init(0, 6, "");
    start().OpenWindow();
    EXPECT_TRUE(start().m_isVisible);
}

TEST_F(PasswordChestWindowManagerTest, RefusedOrDamagedStartsKeepTheStartWindow) {
    // Two refusals, a record one field short, and a record with a letter where a number belongs.
    const std::pair<const char*, const char*> answers[] = {{"0", ""}, {"2", ""}, {"1", "0`0`4&"}, {"1", "0`a`4`4&"}};
    for (const auto& [result, body] : answers) {
        // Three chests let a start go ahead, and the count must still be three afterwards: a chest
        // is spent only once a good answer has been read.
        sidetest::SideActivityClient::PasswordChests().SetValue(3);
        start().OpenWindow();
        c.AnswerBody("startpasswordchest", result, body);
        c.h.StartTask(start().REQ_StartPasswordChest());
        ASSERT_TRUE(c.h.StepUntilIdle());
        EXPECT_TRUE(start().m_isVisible) << body;
        EXPECT_FALSE(play().m_isVisible) << body;
        EXPECT_EQ(sidetest::SideActivityClient::PasswordChests().GetValue(), 3) << body;
        // Closed so that the next case opens the window anew and its visibility check does not
        // rest on this one.
        start().CloseWindow();
    }
}

}  // namespace
}  // namespace game
