// The card gamble: opening resets the offer, one pick per opening, the
// request with the typed bet, the flip and the result messages.

#include <gtest/gtest.h>

#include <chrono>

#include "activities/CardGameCard.h"
#include "activities/CardGameWindow.h"
#include "battle/AutoWindow.h"
#include "battle/StageAutoRepeatSlot.h"
#include "SideActivityClient.h"
#include "server/Fault.h"
#include "server/Reply.h"
#include "widgets/Sprite.h"
#include "widgets/TextInput.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

// Googletest builds a new fixture, and with it a new client, for each test. The window and its
// cards are reached through Main's static pointer, which the helpers read again at each call
// instead of keeping a reference.
class CardGameWindowTest : public ::testing::Test {
public:
    CardGameWindow& window() { return *Main::m_CardGameWindow; }
    CardGameCard& card(int i) { return *window().m_CardGameCard[i]; }
    widgets::TextInput& bet() { return *c.Find<widgets::TextInput>(CardGameWindow::kBetInputId); }
    // Cards have consecutive widget ids, so Pick(2) taps kFirstCardId + 2. The tap has to succeed
    // even for a pick that the window ignores, because only the tap itself is asserted here. A
    // failed ASSERT returns from this helper alone and the test body runs on.
    void Pick(int i) { ASSERT_TRUE(c.h.Tap(CardGameWindow::kFirstCardId + i)); }

    sidetest::SideActivityClient c;
};

// Bet, picture, angle and pick flag are all spoiled by hand between two openings, so the values
// checked at the end can't simply be left over from the first opening.
TEST_F(CardGameWindowTest, OpeningResetsTheBetTheCardsAndThePick) {
    window().OpenWindow();
    bet().SetValue("12345");
    card(1).m_CardImage->SetSpriteName(CardGameCard::kWinImage);
    card(1).m_Root->transform().localEulerAngles = engine::Vector3{0, 45, 0};
    window().m_CardClickEnable = false;
    window().CloseWindow();

    window().OpenWindow();
    EXPECT_EQ(bet().value(), "0");
    EXPECT_TRUE(window().m_CardClickEnable);
    EXPECT_EQ(window().m_pSelectedCard, nullptr);
    EXPECT_TRUE(window().m_isVisible);
    for (int i = 0; i < CardGameWindow::kCardCount; ++i) {
        EXPECT_EQ(card(i).m_iIndex, i);
        EXPECT_EQ(card(i).m_CardImage->spriteName(), CardGameCard::kFaceDownImage);
        EXPECT_EQ(card(i).m_Root->transform().localEulerAngles.y, 0);
    }
}

// All toggles are switched on first, so a false one afterwards must come from OpenWindow. Slots 0
// and 1 end up off and those from 2 on keep their value, hence the expected i >= 2. Missing slots
// or toggles are skipped.
TEST_F(CardGameWindowTest, OpeningSwitchesOffTheFirstTwoAutoRepeatToggles) {
    AutoWindow* autoWindow = Main::m_AutoWindow;
    ASSERT_NE(autoWindow, nullptr);
    for (StageAutoRepeatSlot* slot : autoWindow->m_StageAutoRepeatSlot)
        if (slot && slot->m_AutoToggle) slot->m_AutoToggle->SetValue(true);
    window().OpenWindow();
    for (std::size_t i = 0; i < autoWindow->m_StageAutoRepeatSlot.size(); ++i) {
        StageAutoRepeatSlot* slot = autoWindow->m_StageAutoRepeatSlot[i];
        if (!slot || !slot->m_AutoToggle) continue;
        EXPECT_EQ(slot->m_AutoToggle->value(), i >= 2) << i;
    }
}

TEST_F(CardGameWindowTest, AWinFlipsThePickedCardAndShowsTheGoldInGreen) {
    window().OpenWindow();
    bet().SetValue("5000");
    // In the record the second field tells win (1) from loss (0), the third is the player's new
    // gold total and the fourth the amount named in the message: 1250000 is stored, 250,000 is
    // shown.
    c.AnswerBody("trycardgame", "1", "0`1`1250000`250000&");
    Pick(2);
    ASSERT_TRUE(c.h.StepUntilIdle());
    const auto requests = c.RequestsFor("trycardgame");
    ASSERT_EQ(requests.size(), 1u);
    // Comparing whole vectors fixes the order of the keys as well as their names.
    EXPECT_EQ(sidetest::SideActivityClient::OwnKeys(requests[0]),
              (std::vector<std::string>{"select", "UserID", "BattingGold", "BattingNum"}));
    EXPECT_EQ(requests[0].Value("BattingGold"), "5000");
    EXPECT_EQ(requests[0].Value("BattingNum"), "2");
    // The total is stored as soon as the answer is read, while the message waits for the flip.
    // Checking both before time is stepped on pins that order.
    EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 1250000);  // before the flip ends
    EXPECT_TRUE(c.Messages().empty());

    // 0.7 seconds outlast the flip. The angle has to be back near 0 by then, otherwise the picture
    // would stay turned.
    c.h.StepSeconds(0.7);
    EXPECT_EQ(card(2).m_CardImage->spriteName(), CardGameCard::kWinImage);
    EXPECT_NEAR(card(2).m_Root->transform().localEulerAngles.y, 0, 0.01);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{"[22ff22]250,000[-] 골드를 얻었습니다."});
    EXPECT_EQ(card(0).m_CardImage->spriteName(), CardGameCard::kFaceDownImage);
}

TEST_F(CardGameWindowTest, ALossFlipsToTheLosePicture) {
    window().OpenWindow();
    c.AnswerBody("trycardgame", "1", "0`0`900`5000&");
    Pick(0);
    ASSERT_TRUE(c.h.StepUntilIdle());
    // The picture is swapped during the flip and not at its start: 0.2 seconds after the answer
    // the card still shows its back, 0.5 seconds later the result.
    c.h.StepSeconds(0.2);
    EXPECT_EQ(card(0).m_CardImage->spriteName(), CardGameCard::kFaceDownImage);  // still turning
    c.h.StepSeconds(0.5);
    EXPECT_EQ(card(0).m_CardImage->spriteName(), CardGameCard::kLoseImage);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{"[F26C4F]안타까워요~[-]"});
}

// The two extra picks cover different moments: card 1 is tapped while the first request is open,
// card 2 after its answer. Neither may send a request or replace the selected card, since only a
// new opening allows another pick.
TEST_F(CardGameWindowTest, ASecondPickIsIgnored) {
    window().OpenWindow();
    c.AnswerBody("trycardgame", "1", "0`0`900`5000&");
    Pick(0);
    Pick(1);
    ASSERT_TRUE(c.h.StepUntilIdle());
    Pick(2);
    ASSERT_TRUE(c.h.StepUntilIdle());
    EXPECT_EQ(c.RequestsFor("trycardgame").size(), 1u);
    EXPECT_EQ(window().m_pSelectedCard, &card(0));
}

TEST_F(CardGameWindowTest, ATryKeepsItsCardAndBetWhenTheWindowOpensAgainBeforeItsAnswer) {
    // Card 0 wins after 300 ms; card 2 loses, its answer long enough after
    // the first that the first one's flip ends before it.
    c.h.server().Handle("trycardgame", [](const devserver::ServerRequest& request) {
        // The reply depends on the card number in the request and not on a call counter, so each
        // try gets its own result and delay.
        const bool first = request.Value("BattingNum") == "0";
        return devserver::Reply::Answer("1", first ? "0`1`1250000`250000&" : "0`0`900`5000&")
            .With(devserver::Fault::Delay(std::chrono::milliseconds(first ? 300 : 1000)));
    });
    window().OpenWindow();
    bet().SetValue("5000");
    Pick(0);
    // A few frames let the first try set out before the window is reset under it.
    c.h.Step(3);
    window().OpenWindow();  // opened again while the first try is on its way
    bet().SetValue("7");
    Pick(2);
    // Waiting for idle would also wait for card 2's answer. The gold of the first answer marks the
    // moment when only that one has been handled.
    ASSERT_TRUE(c.h.StepUntil([] { return sidetest::SideActivityClient::Gold().GetValue() == 1250000; }, 600));
    c.h.StepSeconds(0.7);
    // The first answer is card 0's: the card picked since stays face down.
    EXPECT_EQ(card(2).m_CardImage->spriteName(), CardGameCard::kFaceDownImage);

    ASSERT_TRUE(c.h.StepUntilIdle());
    c.h.StepSeconds(0.7);
    const auto requests = c.RequestsFor("trycardgame");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Value("BattingNum"), "0");
    // The bet belongs to the moment of the pick: the field was reset and retyped as 7 since, yet
    // the first request still carries 5000.
    EXPECT_EQ(requests[0].Value("BattingGold"), "5000");
    EXPECT_EQ(requests[1].Value("BattingNum"), "2");
    EXPECT_EQ(requests[1].Value("BattingGold"), "7");
    EXPECT_EQ(card(2).m_CardImage->spriteName(), CardGameCard::kLoseImage);
    EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 900);
}

TEST_F(CardGameWindowTest, TheBetGoesAsTypedAndCannotBreakTheRequest) {
    window().OpenWindow();
    // Pasted unescaped into a quoted request, this text would end the bet's value after the 1 and
    // add a second UserID. The request must still parse, return the text unchanged and keep the
    // real user.
    bet().SetValue("1\",\"UserID\":\"x");
    c.AnswerBody("trycardgame", "2", "");
    Pick(1);
    ASSERT_TRUE(c.h.StepUntilIdle());
    const auto requests = c.RequestsFor("trycardgame");
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_TRUE(requests[0].ok()) << requests[0].problem();
    EXPECT_EQ(requests[0].Value("BattingGold"), "1\",\"UserID\":\"x");
    EXPECT_EQ(requests[0].Value("UserID"), "player-7");
}

TEST_F(CardGameWindowTest, RefusedOrDamagedAnswersLeaveTheCardFaceDown) {
    // One refusal and two damaged successes: a total that is not a number, and a record cut off
    // after its second field.
    const std::pair<const char*, const char*> answers[] = {{"0", ""}, {"1", "0`1`abc`5&"}, {"1", "0`1&"}};
    for (const auto& [result, body] : answers) {
        sidetest::SideActivityClient::Gold().SetValue(700);
        window().OpenWindow();
        c.AnswerBody("trycardgame", result, body);
        Pick(1);
        ASSERT_TRUE(c.h.StepUntilIdle());
        c.h.StepSeconds(0.7);
        EXPECT_EQ(card(1).m_CardImage->spriteName(), CardGameCard::kFaceDownImage) << body;
        EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 700) << body;
        EXPECT_EQ(c.Messages(), std::vector<std::string>{""}) << body;
        // A failed try still uses up the pick. The OpenWindow at the top of the loop is what
        // allows the next case to pick again.
        EXPECT_FALSE(window().m_CardClickEnable);
        // The box is emptied by hand because each case expects exactly one message, with an empty
        // text.
        c.h.messageBox().ShowMessage(false);
        c.h.messageBox().m_YesNoWindows.clear();
    }
}

}  // namespace
}  // namespace game
