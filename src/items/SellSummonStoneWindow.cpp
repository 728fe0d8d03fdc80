/*
 * Sells a chosen number of one summon stone and applies the server's answer. OpenWindow fills the
 * picture and the explanation, UpdateWindow keeps the count and the price current, and ClicBtn
 * starts the request. RES_SellSummonStone takes the gold, the stone state and the message from the
 * answer, so it does not depend on which stone the popup shows by then. OnInitGUI finds the
 * widgets by the ids that BuildWidgets gave them.
 */
#include "items/SellSummonStoneWindow.h"

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "heroes/SummonStoneManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

// goldTotal is the whole balance after the sale and replaces the stored one; goldGained is what
// this sale brought and goes into the message only.
struct StoneSaleRecord {
    std::int64_t goldTotal = 0;
    std::string stoneState;
    int stoneIndex = 0;
    int sold = 0;
    int goldGained = 0;
};

}  // namespace

engine::SceneObject* SellSummonStoneWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "SellSummonStonePopup", kPanelId);
    WindowWidgets::Widget<widgets::Sprite>(*panel, "StoneSprite", kStoneSpriteId);
    WindowWidgets::Widget<widgets::Label>(*panel, "ExplainLabel", kExplainLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "ChosenLabel", kChosenLabelId);
    WindowWidgets::Widget<widgets::Slider>(*panel, "CntSlider", kSliderId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PriceLabel", kPriceLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "SellBtn", kSellButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    return panel;
}

void SellSummonStoneWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_SummonStoneImage = ids->FindInID<widgets::Sprite>(kStoneSpriteId);
    BindCountWidgets(kExplainLabelId, kChosenLabelId, kSliderId, kPriceLabelId, kSellButtonId);
    ids->SetButtonEvent(kSellButtonId, &gameObject(), "ClicBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

// Takes the row's own index, so index 0 falls to the default of 5. The sell request carries no
// price, only the stone and the count.
int SellSummonStoneWindow::PricePerStone(int stoneIndex) {
    switch (stoneIndex) {
        case 1: return 10;
        case 2: return 20;
        case 3: return 30;
        case 4: return 40;
        default: return 5;
    }
}

void SellSummonStoneWindow::OpenWindow(SummonStoneTable* _pSUT) {
    if (_pSUT == nullptr) return;
    InitGUI();
    m_pSUT = _pSUT;
    // Sprite numbers run one above the row index: the row with index 3 shows "item_feather_4", yet
    // its price is looked up with the plain 3.
    if (m_SummonStoneImage) m_SummonStoneImage->SetSpriteName(text::Format("item_feather_{0}", _pSUT->m_iIndex + 1));
    // Set once per opening, because UpdateWindow touches only the count and the price.
    if (m_ItemExplainLabel)
        m_ItemExplainLabel->SetText(InLanguage(_pSUT->m_Exp, CommonFuctions::SelectedLanguageIndex()));
    OpenOnRow(_pSUT->m_iIndex, _pSUT->m_CurCnt);
}

void SellSummonStoneWindow::UpdateWindow() {
    if (m_pSUT == nullptr) return;
    if (m_UseItemCntLabel) m_UseItemCntLabel->SetText(text::Format("{0}", m_CurSellCnt));
    // Twelve stones of index 3 show 12 * 30 = 360. The cast comes before the multiplication so
    // that a large count cannot overflow an int.
    const long long price = static_cast<long long>(m_CurSellCnt) * PricePerStone(m_pSUT->m_iIndex);
    if (m_PriceLabel) m_PriceLabel->SetText(text::Format("{0:N0}", price));
}

void SellSummonStoneWindow::ClicBtn() { StartTask(REQ_SellSummonStone()); }

engine::Task SellSummonStoneWindow::REQ_SellSummonStone() {
    if (Main::m_PHPServerLayer == nullptr || m_pSUT == nullptr) co_return;
    // The stone and the count of the tap, whatever the popup shows when the
    // request leaves.
    const int stone = m_pSUT->m_iIndex;
    const int count = m_CurSellCnt;
    // Kept in the coroutine until the awaited send ends. The stone's index is part of the intent,
    // so another stone has an intent of its own.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("sellsummonstone", stone));
    if (!hold) co_return;
    PHPServerLayer::Request request;
    request.command = "sellsummonstone";
    // Captures two ints by value and neither the row nor the window, so opening the popup on
    // another stone cannot change what is sent.
    request.keys = [stone, count](RequestDictionary& dictionary) {
        dictionary.Add("SummonStoneIndex", stone);
        dictionary.Add("sellcnt", count);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

std::string SellSummonStoneWindow::RES_SellSummonStone(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<StoneSaleRecord>(_text, [](AnswerRecord& record, StoneSaleRecord& entry) {
        entry.goldTotal = record.Long(1);
        entry.stoneState = record.Text(2);
        entry.stoneIndex = record.Int(3);
        entry.sold = record.Int(4);
        entry.goldGained = record.Int(5);
        return true;
    });
    // Checked before anything is written, so an answer that cannot be read leaves gold and stones
    // as they were.
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (const StoneSaleRecord& entry : *records) {
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.goldTotal);
        // The stones are loaded from the state in the answer; the sold count is not subtracted
        // here.
        if (user && user->m_SummonStoneManager) user->m_SummonStoneManager->LoadStatString(entry.stoneState);
        // Looked up by the index in the answer. A stone that is not found costs only the message:
        // the balances are already set and the popup still closes.
        const SummonStoneTable* stone = Main::m_GameTableManager ? Main::m_GameTableManager->Find_SUT_Table(entry.stoneIndex) : nullptr;
        if (stone) {
            // The text says that {1} pieces of {0} were sold for {2} gold, so a sale of 3 stones
            // for 60 gold puts 3 in {1} and 60 in {2}.
            ActivityAnswer::ShowPlain(text::Format("{0}을 {1}개 판매하여 {2}골드를 얻었습니다.",
                                                   InLanguage(stone->m_Name, CommonFuctions::SelectedLanguageIndex()),
                                                   entry.sold, entry.goldGained));
        }
        CloseWindow();
    }
    return _Result;
}

}  // namespace game
