// The gold-to-ticket exchange: the affordable count, the slider mapping, the
// request and the refreshed window after an answer.

#include <gtest/gtest.h>

#include "activities/TicketMakerWindow.h"
#include "SideActivityClient.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

// Works on the real window with a price of 5000 gold per ticket, as the expected prices show. The
// gold counter is static access to the client's user data, so it may be set only while the member
// client exists.
class TicketMakerWindowTest : public ::testing::Test {
public:
    TicketMakerWindow& window() { return *Main::m_TicketMakerWindow; }
    // The gold has to be set before opening, because opening works out the affordable count from
    // it.
    void OpenWith(std::int64_t gold) {
        sidetest::SideActivityClient::Gold().SetValue(gold);
        window().OpenWindow();
    }
    std::string CountText() { return c.Find<widgets::Label>(TicketMakerWindow::kUseTicketCntLabelId)->text(); }
    std::string PriceText() { return c.Find<widgets::Label>(TicketMakerWindow::kPriceLabelId)->text(); }
    widgets::Slider& slider() { return *c.Find<widgets::Slider>(TicketMakerWindow::kSliderId); }
    widgets::Button& exchange() { return *c.Find<widgets::Button>(TicketMakerWindow::kExchangeButtonId); }

    sidetest::SideActivityClient c;
};

// One opening: the gold held, and what the window should then offer and show.
struct OpenCase {
    std::int64_t gold;
    int count;
    const char* countText;
    const char* price;
    bool enabled;
    bool sliderShown;
};

TEST_F(TicketMakerWindowTest, OpeningOffersTheAffordableMaximum) {
    // The count is gold / 5000 rounded down: 14999 gives 2 at a price of 10,000. With one ticket
    // there is nothing to choose, so the slider is hidden but the button works. With none the
    // price is empty and the button is disabled.
    const OpenCase cases[] = {
        {14999, 2, "2", "10,000", true, true},
        {5000, 1, "1", "5,000", true, false},
        {4999, 0, "0", "", false, false},
        {5000LL * 3000000, 3000000, "3000000", "15,000,000,000", true, true},  // beyond an int of gold
    };
    for (const OpenCase& test : cases) {
        // Closing first makes every case a fresh opening; for the first case the window is not
        // open yet, and closing it then must do no harm.
        window().CloseWindow();
        OpenWith(test.gold);
        EXPECT_EQ(window().m_CurBuyTicketCnt, test.count) << test.gold;
        EXPECT_EQ(CountText(), test.countText) << test.gold;
        EXPECT_EQ(PriceText(), test.price) << test.gold;
        EXPECT_EQ(exchange().isEnabled(), test.enabled) << test.gold;
        EXPECT_EQ(slider().gameObject().activeSelf(), test.sliderShown) << test.gold;
        EXPECT_TRUE(window().m_isVisible);
        EXPECT_TRUE(c.Object(TicketMakerWindow::kPanelId)->activeSelf());
    }
    // Left from the last case: the slider has one step per affordable ticket.
    EXPECT_EQ(slider().numberOfSteps(), 3000000);
}

TEST_F(TicketMakerWindowTest, ReopeningOffersTheNewMaximumWhateverTheSliderShowedBefore) {
    OpenWith(5000 * 4);
    // Four tickets put the steps at 0, 1/3, 2/3 and 1, and the count is 1 + value x (4 - 1). A
    // third therefore picks 2.
    slider().SetValue(1.0f / 3.0f);
    ASSERT_EQ(window().m_CurBuyTicketCnt, 2);
    window().CloseWindow();
    // With six tickets the steps are 0.2 apart, so 1/3 falls between 0.2 and 0.4. A position
    // carried over from the last opening would offer too few tickets.
    OpenWith(5000 * 6);  // six steps: the old position lies between two of them
    EXPECT_EQ(window().m_CurBuyTicketCnt, 6);
    EXPECT_EQ(CountText(), "6");
    EXPECT_FLOAT_EQ(slider().value(), 1);
}

TEST_F(TicketMakerWindowTest, MovingTheSliderPicksTheCount) {
    OpenWith(5000 * 4);
    EXPECT_EQ(window().m_CurBuyTicketCnt, 4);
    slider().SetValue(0);
    EXPECT_EQ(window().m_CurBuyTicketCnt, 1);  // never 0
    EXPECT_EQ(PriceText(), "5,000");
    // 1 + 2/3 x 3 = 3 tickets, priced at 15,000.
    slider().SetValue(2.0f / 3.0f);
    EXPECT_EQ(window().m_CurBuyTicketCnt, 3);
    EXPECT_EQ(CountText(), "3");
    EXPECT_EQ(PriceText(), "15,000");
}

TEST_F(TicketMakerWindowTest, ExchangingSendsTheCountAndRefreshesWithTheNewGold) {
    OpenWith(5000 * 4);
    slider().SetValue(1.0f / 3.0f);
    ASSERT_EQ(window().m_CurBuyTicketCnt, 2);
    // The second field is the new gold, 20000 - 2 x 5000, and the third the new ticket total. Both
    // are final values that replace the counters, not amounts to add.
    c.Answer("goldtoticket", "1", {{"0", "10000", "17", "2"}});
    ASSERT_TRUE(c.h.Tap(TicketMakerWindow::kExchangeButtonId));
    ASSERT_TRUE(c.h.StepUntilIdle());
    const auto requests = c.RequestsFor("goldtoticket");
    ASSERT_EQ(requests.size(), 1u);
    // OwnKeys drops the sign-in keys, leaving what the window itself put in the request, in order.
    EXPECT_EQ(sidetest::SideActivityClient::OwnKeys(requests[0]),
              (std::vector<std::string>{"select", "UserID", "BuyTicketCnt"}));
    EXPECT_EQ(requests[0].Value("BuyTicketCnt"), "2");
    EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 10000);
    EXPECT_EQ(sidetest::SideActivityClient::RaidTickets().GetValue(), 17);
    EXPECT_EQ(c.Messages(), std::vector<std::string>{"티켓 2장을 구입하였습니다."});
    // Still open: the chosen 2 is still affordable.
    EXPECT_TRUE(window().m_isVisible);
    EXPECT_EQ(window().m_CurBuyTicketCnt, 2);
    EXPECT_EQ(CountText(), "2");
}

TEST_F(TicketMakerWindowTest, BuyingEverythingLeavesADisabledButton) {
    OpenWith(5000 * 2);
    // With no gold left the refresh lowers the chosen count from 2 to 0, below the minimum of 1
    // that the slider gives.
    c.Answer("goldtoticket", "1", {{"0", "0", "2", "2"}});
    ASSERT_TRUE(c.h.Tap(TicketMakerWindow::kExchangeButtonId));
    ASSERT_TRUE(c.h.StepUntilIdle());
    EXPECT_EQ(CountText(), "0");
    EXPECT_FALSE(exchange().isEnabled());
    EXPECT_EQ(window().m_CurBuyTicketCnt, 0);
}

TEST_F(TicketMakerWindowTest, RefusedOrDamagedAnswersChangeNoCounter) {
    // Two refusals, then two damaged bodies. In the third case the gold field is valid and the
    // ticket field is not, yet the gold must stay at 20000: the fields have to be checked before
    // any is applied.
    const std::pair<const char*, const char*> answers[] = {{"0", ""}, {"3", ""}, {"1", "0`10000`x`2&"}, {"1", "0`1&"}};
    for (const auto& [result, body] : answers) {
        OpenWith(5000 * 4);
        sidetest::SideActivityClient::RaidTickets().SetValue(3);
        c.AnswerBody("goldtoticket", result, body);
        // Starts the request directly instead of tapping the button, with the count that opening
        // has just chosen.
        c.h.StartTask(window().REQ_GoldToTicket());
        ASSERT_TRUE(c.h.StepUntilIdle());
        EXPECT_EQ(sidetest::SideActivityClient::Gold().GetValue(), 20000) << body;
        EXPECT_EQ(sidetest::SideActivityClient::RaidTickets().GetValue(), 3) << body;
        window().CloseWindow();
    }
}

TEST_F(TicketMakerWindowTest, TheCloseButtonHidesThePanel) {
    OpenWith(5000);
    ASSERT_TRUE(c.h.Tap(TicketMakerWindow::kCloseButtonId));
    EXPECT_FALSE(window().m_isVisible);
    EXPECT_FALSE(c.Object(TicketMakerWindow::kPanelId)->activeSelf());
}

}  // namespace
}  // namespace game
