/*
 * Turns a chosen number of one rune into rune pieces for gold. OpenWindow sets the rune and the
 * count, and UpdateWindow works out price and yield from them. ClickBtn checks the gold against
 * the price stored by the last UpdateWindow, so a change of count needs a redraw before the tap.
 * The answer brings the new amounts, after which the popup closes and the rune making window
 * opens.
 */
#include "items/ExtractRuneWindow.h"

#include <cmath>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "items/MaterialItemManager.h"
#include "items/RuneExplainSlot.h"
#include "items/RuneMakeWindow.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

namespace {

constexpr int kNotEnoughGold = 125;

// One record of the answer. Rune count, gold and piece total replace the stored amounts; the
// gained pieces are used only for the message.
struct ExtractRecord {
    int rune = 0;
    int runeCount = 0;
    std::int64_t goldTotal = 0;
    int piecesGained = 0;
    int piecesTotal = 0;
};

}  // namespace

engine::SceneObject* ExtractRuneWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "ExtractRunePopup", kPanelId);
    RuneExplainSlot::Build(*WindowWidgets::Element(*panel, "RuneLine", kRuneLineId), RuneExplainSlotType::None);
    WindowWidgets::Widget<widgets::Label>(*panel, "ExplainLabel", kExplainLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "ChosenLabel", kChosenLabelId);
    WindowWidgets::Widget<widgets::Slider>(*panel, "CntSlider", kSliderId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PriceLabel", kPriceLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "ExtractBtn", kExtractButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PiecesLabel", kPiecesLabelId);
    return panel;
}

void ExtractRuneWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_RuneExplainSlot = ids->FindInID<RuneExplainSlot>(kRuneLineId);
    m_ExtractCntLabel = ids->FindInID<widgets::Label>(kPiecesLabelId);
    BindCountWidgets(kExplainLabelId, kChosenLabelId, kSliderId, kPriceLabelId, kExtractButtonId);
    ids->SetButtonEvent(kExtractButtonId, &gameObject(), "ClickBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

// Gold grows with the square of the grade: 3 runes of grade 4 cost 3 * 16 * 10000 = 480000. The
// count is widened first, so the whole product is formed in 64 bits. The square passes through a
// float, which is exact for grades up to 4096.
std::int64_t ExtractRuneWindow::ExtractGold(int count, int grade) {
    const float square = static_cast<float>(grade) * static_cast<float>(grade);
    return std::int64_t{count} * static_cast<std::int64_t>(square) * 10000;
}

// Pieces grow with the fourth power of the grade: 3 runes of grade 4 give 3 * 256 = 768. The power
// is made an int before the 64-bit multiplication, so the result is a whole multiple of the count.
std::int64_t ExtractRuneWindow::ExtractPieces(int count, int grade) {
    const int fourth = CellParsers::TruncateToInt(std::pow(static_cast<float>(grade), 4.0f));
    return std::int64_t{count} * fourth;
}

void ExtractRuneWindow::OpenWindow(RuneTable* _pRNT) {
    if (_pRNT == nullptr) return;
    InitGUI();
    // Set before anything is drawn, because UpdateWindow returns at once without a rune.
    m_pRNT = _pRNT;
    if (m_RuneExplainSlot) m_RuneExplainSlot->SetData(_pRNT->m_iIndex);
    OpenOnRow(_pRNT->m_iIndex, _pRNT->m_CurCnt);
    // Comes after OpenOnRow so that the 0 for a rune out of stock is what stays on the label.
    if (_pRNT->m_CurCnt <= 0 && m_UseItemCntLabel) m_UseItemCntLabel->SetText("0");
}

void ExtractRuneWindow::UpdateWindow() {
    if (m_pRNT == nullptr) return;
    if (m_UseItemCntLabel) m_UseItemCntLabel->SetText(text::Format("{0}", m_CurSellCnt));
    // Kept in the member as well as shown, since ClickBtn compares the player's gold with it.
    m_iNeedGold = ExtractGold(m_CurSellCnt, m_pRNT->RuneGrade);
    if (m_PriceLabel) m_PriceLabel->SetText(text::Format("{0:N0}", m_iNeedGold));
    if (m_ExtractCntLabel) m_ExtractCntLabel->SetText(text::Format("{0:N0}", ExtractPieces(m_CurSellCnt, m_pRNT->RuneGrade)));
}

void ExtractRuneWindow::ClickBtn() {
    const UserData* user = Main::m_UserData;
    // Missing user data or a missing gold controller counts as too little gold, so no request is
    // started then.
    if (!(user && user->m_GoldController && user->m_GoldController->isEnoughValue(m_iNeedGold))) {
        ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughGold));
        return;
    }
    StartTask(REQ_ExtractRune());
}

engine::Task ExtractRuneWindow::REQ_ExtractRune() {
    if (Main::m_PHPServerLayer == nullptr || m_pRNT == nullptr) co_return;
    // The rune and the count of the tap, whatever the window shows when the
    // request leaves.
    const int rune = m_pRNT->m_iIndex;
    // Grade and count are copied together with the rune, so the three values in the request belong
    // to the same tap.
    const int grade = m_pRNT->RuneGrade;
    const int count = m_CurSellCnt;
    // The key holds the rune but not the count, so moving the slider does not make a second tap a
    // different request.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("extractrune", rune));
    if (!hold) co_return;
    PHPServerLayer::Request request;
    request.command = "extractrune";
    request.keys = [rune, count, grade](RequestDictionary& dictionary) {
        dictionary.Add("RuneIndex", rune);
        dictionary.Add("extractcnt", count);
        dictionary.Add("runegrade", grade);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

// A refused or unreadable answer returns before the loop, so the amounts stay as they are and the
// popup remains open.
std::string ExtractRuneWindow::RES_ExtractRune(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<ExtractRecord>(_text, [](AnswerRecord& record, ExtractRecord& entry) {
        entry.rune = record.Int(1);
        entry.runeCount = record.Int(2);
        entry.goldTotal = record.Long(3);
        entry.piecesGained = record.Int(4);
        entry.piecesTotal = record.Int(5);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    GameTableManager* tables = Main::m_GameTableManager;
    UserData* user = Main::m_UserData;
    for (const ExtractRecord& entry : *records) {
        // The rune is looked up by the index in the answer and not through m_pRNT, which may point
        // to another rune by now.
        if (RuneTable* rune = tables ? tables->Find_RNT_Table(entry.rune) : nullptr) rune->m_CurCnt = entry.runeCount;
        if (MaterialItemTable* pieces = tables ? tables->Find_MIT_Table(MaterialItemManager::kRunePieceIndex) : nullptr)
            pieces->m_CurCnt = entry.piecesTotal;
        // Sets the total from the answer; the price worked out in UpdateWindow is not subtracted
        // here.
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.goldTotal);
        ActivityAnswer::ShowPlain(text::Format("{0}개의 룬 조각을 얻었습니다.", entry.piecesGained));
        // Both steps follow the new amounts, so the rune making window opens when the counts are
        // already up to date.
        CloseWindow();
        if (Main::m_RuneMakeWindow) Main::m_RuneMakeWindow->OpenWindow();
    }
    return _Result;
}

}  // namespace game
