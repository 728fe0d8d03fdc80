/*
 * Lets the player exchange gold for raid tickets, with a slider choosing how many. OpenWindow
 * works out the largest affordable count and sets the slider, whose change handler turns its
 * position back into a count and shows the price. The exchange request sends that count, and its
 * answer stores the new totals and runs OpenWindow again to fit the choice to the remaining gold.
 * m_EnableChangeSliderValue tells the player's slider moves from those the window makes itself.
 */
#include "activities/TicketMakerWindow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "activities/ActivityAnswer.h"
#include "core/AnswerRecords.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "core/WindowWidgets.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "platform/Analytics.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

namespace {

// Positions of the values in an answer record; field 0 is not read.
enum GoldToTicketField : std::size_t { kGold = 1, kRaidTickets = 2, kBought = 3 };

}  // namespace

void TicketMakerWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "TicketMakerPanel", kPanelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "UseTicketCnt", kUseTicketCntLabelId);
    WindowWidgets::Widget<widgets::Slider>(*panel, "TicketCntSlider", kSliderId);
    WindowWidgets::Widget<widgets::Label>(*panel, "Price", kPriceLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "ExchangeBtn", kExchangeButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    // The opener belongs to the lobby screen; it lives with its owner.
    WindowWidgets::Element(windowObject, "LobbyTicketMakerBtn", kLobbyButtonId)->AddComponent<widgets::Button>();
}

// Connects the widgets to methods by name. The members named after krypton and refining hold the
// ticket slider, price label and exchange button.
void TicketMakerWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_UseTicketCntLabel = ids->FindInID<widgets::Label>(kUseTicketCntLabelId);
    m_RefinePriceLabel = ids->FindInID<widgets::Label>(kPriceLabelId);
    m_KryptonCntSlider = ids->FindInID<widgets::Slider>(kSliderId);
    m_RefineBtn = ids->FindInID<widgets::Button>(kExchangeButtonId);
    if (m_KryptonCntSlider) m_KryptonCntSlider->AddOnChangeMessage(&gameObject(), "ChangeRefineItemCntSlider");
    ids->SetButtonEvent(kExchangeButtonId, &gameObject(), "ClickExchangeBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kLobbyButtonId, &gameObject(), "OpenWindow");
}

// Serves both as the opening and as the refresh after a purchase; m_isVisible tells the two apart
// and is therefore set only near the end.
void TicketMakerWindow::OpenWindow() {
    InitGUI();
    m_EnableChangeSliderValue = false;
    // Without user data the gold counts as 0, which leads to the branch that disables the
    // exchange.
    const std::int64_t gold =
        Main::m_UserData && Main::m_UserData->m_GoldController ? Main::m_UserData->m_GoldController->GetValue() : 0;
    // The count is an int on the wire; a gold total beyond what an int counts
    // of tickets still offers the largest int.
    const std::int64_t affordable = m_ServerTicketPrice > 0 ? gold / m_ServerTicketPrice : 0;
    // Whole tickets only: 12,300 gold at a price of 5,000 gives 2. A negative result becomes 0.
    const int max = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(affordable, 0), INT32_MAX));
    // A fresh opening proposes the largest affordable count. If the window is already showing, the
    // player's choice is kept, subject to the next test.
    if (!m_isVisible) {
        m_CurBuyTicketCnt = max;
        m_EnableChangeSliderValue = true;
    }
    // Gold may have been spent since the choice was made: with 7 chosen and 3 still affordable,
    // the choice drops to 3.
    if (m_CurBuyTicketCnt > max) {
        m_CurBuyTicketCnt = max;
        m_EnableChangeSliderValue = true;
    }
    // Nothing is affordable, so the button is disabled and the slider hidden. Handling this apart
    // also keeps the division by max below from dividing by zero.
    if (max == 0) {
        m_CurBuyTicketCnt = 0;
        if (m_RefineBtn) m_RefineBtn->SetIsEnabled(false);
        if (m_RefinePriceLabel) m_RefinePriceLabel->SetText("");
        if (m_UseTicketCntLabel) m_UseTicketCntLabel->SetText("0");
        if (m_KryptonCntSlider) m_KryptonCntSlider->gameObject().SetActive(false);
    } else {
        if (m_RefineBtn) m_RefineBtn->SetIsEnabled(true);
        if (m_KryptonCntSlider) {
            // Changing the steps or the position runs the change handler (when
            // the position moves), which keeps the chosen count while the flag
            // is clear; the handler sets it again, so it is cleared before each.
            // The flag is set afterwards in any case, so the player's first
            // move of the slider counts even when the position did not move.
            m_EnableChangeSliderValue = false;
            m_KryptonCntSlider->SetNumberOfSteps(max);
            // With a single affordable ticket there is nothing to choose, so the slider is hidden.
            m_KryptonCntSlider->gameObject().SetActive(max > 1);
            m_EnableChangeSliderValue = false;
            // The position is the chosen share of the maximum: 7 out of 10 puts it at 0.7.
            m_KryptonCntSlider->SetValue(static_cast<float>((1.0 / max) * m_CurBuyTicketCnt));
            m_EnableChangeSliderValue = true;
        }
        // Called directly because the change handler does not run when the slider's position stays
        // the same.
        ShowCountAndPrice();
    }
    CommonFuctions::ActiveSubBtnState(m_RefineBtn);
    if (Main::m_Analytics) Main::m_Analytics->LogScreen("TicketMaker");
    m_isVisible = true;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
}

void TicketMakerWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
}

// Reads a new count from the slider only while the flag is set. With the flag clear, it redraws
// the count already chosen and sets the flag for the next change.
void TicketMakerWindow::ChangeRefineItemCntSlider() {
    if (m_EnableChangeSliderValue && m_KryptonCntSlider) {
        const float steps = static_cast<float>(m_KryptonCntSlider->numberOfSteps());
        // Rounds up, with a small allowance for float error: of 10 steps, 0.71 gives 7.1 + 0.999
        // and so 8, while 7.0005 stays 7.
        m_CurBuyTicketCnt = static_cast<int>(m_KryptonCntSlider->value() * steps + 0.999f);
        // The far left position would give 0, but the smallest exchange is one ticket.
        if (m_CurBuyTicketCnt == 0) m_CurBuyTicketCnt = 1;
    }
    ShowCountAndPrice();
    m_EnableChangeSliderValue = true;
}

void TicketMakerWindow::ShowCountAndPrice() {
    if (m_UseTicketCntLabel) m_UseTicketCntLabel->SetText(text::Format("{0}", m_CurBuyTicketCnt));
    // 64-bit: the price of more than 429,496 tickets does not fit an int.
    const std::int64_t price = static_cast<std::int64_t>(m_CurBuyTicketCnt) * m_ServerTicketPrice;
    // Digits are grouped, so 2 tickets at 5,000 read 10,000.
    if (m_RefinePriceLabel) m_RefinePriceLabel->SetText(text::Format("{0:N0}", price));
}

// The task is started by its name, so that text must change along with the method.
void TicketMakerWindow::ClickExchangeBtn() { StartTask("REQ_GoldToTicket"); }

engine::Task TicketMakerWindow::REQ_GoldToTicket() {
    // The intent carries no count, so a second exchange is held back even if the slider has moved
    // meanwhile.
    SendGuard::Hold hold = m_SendGuard.TryHold(SendGuard::Intent("goldtoticket"));
    if (!hold) co_return;  // the exchange is under way
    PHPServerLayer* server = Main::m_PHPServerLayer;
    if (!server) co_return;
    PHPServerLayer::Request request;
    request.command = "goldtoticket";
    // The count is read from the window when the keys are filled in, so the window must still
    // exist then.
    request.keys = [this](RequestDictionary& keys) { keys.Add("BuyTicketCnt", m_CurBuyTicketCnt); };
    co_await server->SendRequest(std::move(request));
}

// Stores the totals from the answer and reports the number bought. Refused results return
// unchanged, and an unreadable answer is reported as damaged before any total is touched.
std::string TicketMakerWindow::RES_goldtoticket(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    struct Entry {
        std::int64_t gold, tickets;
        int bought;
    };
    const auto entries = ActivityAnswer::ReadRecords<Entry>(_text, [](AnswerRecord& record, Entry& entry) {
        entry = {record.Long(kGold), record.Long(kRaidTickets), record.Int(kBought)};
        return true;
    });
    if (!entries) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (const Entry& entry : *entries) {
        // Both values are new totals, not differences. They are stored before OpenWindow, which
        // works out the affordable count from the gold left.
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.gold);
        if (user && user->m_RaidTicketController) user->m_RaidTicketController->SetValue(entry.tickets);
        ActivityAnswer::ShowPlain(text::Format("티켓 {0}장을 구입하였습니다.", entry.bought));
        OpenWindow();
    }
    return _Result;
}

}  // namespace game
