// The password chest's digit wheel: turning round and locking by the last try.

#include <gtest/gtest.h>

#include "activities/PWChestPlayWindow.h"
#include "activities/PasswardChestPlayingbtn.h"
#include "SideActivityClient.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

class PasswardChestPlayingbtnTest : public ::testing::Test {
public:
    // The window owns the wheels; the first one stands for all four.
    PasswardChestPlayingbtn& wheel() { return *Main::m_PWChestPlayWindow->m_PasswardChestPlayingbtns[0]; }
    sidetest::SideActivityClient c;
};

TEST_F(PasswardChestPlayingbtnTest, UpAndDownTurnRound) {
    struct Case {
        int from;
        bool up;
        int to;
    };
    // The digit stays within 0 to 9 by wrapping: up from 9 gives 0 and down from 0 gives 9. The
    // two cases from 4 cover a plain step.
    const Case cases[] = {{9, true, 0}, {0, false, 9}, {4, true, 5}, {4, false, 3}};
    Main::m_PWChestPlayWindow->OpenWindow();
    for (const Case& test : cases) {
        // The second argument is the score of the last try. Score 0 leaves the wheel unlocked,
        // which the tap needs.
        wheel().SetLastState(test.from, 0);
        ASSERT_TRUE(widgets::Button::Tap(*wheel().gameObject().Find(test.up ? "UpBtn" : "DownBtn"))) << test.from;
        EXPECT_EQ(wheel().m_CurNum, test.to);
        EXPECT_EQ(wheel().m_NumLabel->text(), std::to_string(test.to));
    }
}

TEST_F(PasswardChestPlayingbtnTest, ARightDigitLocksTheWheelInGreen) {
    wheel().SetLastState(7, 2);
    EXPECT_FALSE(wheel().m_UpBtn->isEnabled());
    EXPECT_FALSE(wheel().m_DownBtn->isEnabled());
    EXPECT_EQ(wheel().m_NumLabel->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(wheel().m_NumLabel->text(), "7");
    // The same digit with score 1 unlocks the wheel and turns it white again: the lock follows the
    // latest score and does not build up over tries.
    wheel().SetLastState(7, 1);
    EXPECT_TRUE(wheel().m_UpBtn->isEnabled());
    EXPECT_TRUE(wheel().m_DownBtn->isEnabled());
    EXPECT_EQ(wheel().m_NumLabel->color(), engine::Color::White());
}

}  // namespace
}  // namespace game
