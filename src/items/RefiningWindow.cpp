/*
 * Runs the refining popup from choosing a count to applying the server's answer. OpenWindow works
 * out how many pieces the gold and the stock allow and sets the slider; slider moves go through
 * ChangeRefineItemCntSlider into m_CurRefineCnt, which REQ_Refining copies into the request.
 * RES_Refining then updates counts, balances and windows and calls OpenWindow again to redraw.
 * m_pMIT is the material on show, while m_RefinedMIT is the one the answer charges; they can
 * differ, so keep them apart.
 */
#include "items/RefiningWindow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Runtime.h"
#include "items/ItemCountSlider.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialInvenWindow.h"
#include "items/MaterialItemManager.h"
#include "items/RefiningResultWindow.h"
#include "items/SellMaterialWindow.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"
#include "ui/RewardTextManager.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

namespace {

// One record of the answer, read from fields 1 to 5 in this order: rubiesGained is this refining's
// gain, while the two totals replace the balances.
struct RefineRecord {
    int used = 0;
    std::string gains;
    int rubiesGained = 0;
    std::int64_t rubyTotal = 0;
    std::int64_t goldTotal = 0;
};

std::int64_t Gold() {
    const UserData* user = Main::m_UserData;
    return user && user->m_GoldController ? user->m_GoldController->GetValue() : 0;
}

}  // namespace

engine::SceneObject* RefiningWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "RefiningPopup", kPanelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "OwnedLabel", kOwnedLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "ExplainLabel", kExplainLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "ChosenLabel", kChosenLabelId);
    WindowWidgets::Widget<widgets::Slider>(*panel, "CntSlider", kSliderId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PriceLabel", kPriceLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "RefineBtn", kRefineButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    MaterialInvenSlot::Build(*WindowWidgets::Element(*panel, "KryptonSlot", kSlotId));
    return panel;
}

void RefiningWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_KryptonItemCntLabel = ids->FindInID<widgets::Label>(kOwnedLabelId);
    m_KryptonItemExplainLabel = ids->FindInID<widgets::Label>(kExplainLabelId);
    m_UseKryptonItemCntLabel = ids->FindInID<widgets::Label>(kChosenLabelId);
    m_KryptonCntSlider = ids->FindInID<widgets::Slider>(kSliderId);
    m_RefinePriceLabel = ids->FindInID<widgets::Label>(kPriceLabelId);
    m_RefineBtn = ids->FindInID<widgets::Button>(kRefineButtonId);
    m_MITSlot = ids->FindInID<MaterialInvenSlot>(kSlotId);
    ids->SetButtonEvent(kRefineButtonId, &gameObject(), "ClickRefineBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    if (m_KryptonCntSlider) m_KryptonCntSlider->AddOnChange([this](float) { ChangeRefineItemCntSlider(); });
}

// Price of a single piece, the server price times the grade: 1000 at grade 3 gives 3000. The
// widening to 64 bits comes before the multiplication, so it cannot overflow, and callers multiply
// by the count themselves.
std::int64_t RefiningWindow::UnitPrice() const {
    return m_pMIT ? std::int64_t{m_ServerRefinePrice} * m_pMIT->m_Grade : 0;
}

// A first opening proposes the whole stock, while a call on a visible popup keeps the chosen count
// and only lowers it when it is no longer possible. With price 1000, grade 2, 60000 gold and 50
// owned, the unit is 2000, 30 are payable, and 50 is cut to 30.
void RefiningWindow::OpenWindow(MaterialItemTable* _pMIT) {
    if (_pMIT == nullptr) return;
    InitGUI();
    m_pMIT = _pMIT;
    if (m_MITSlot) m_MITSlot->SetData(_pMIT, MaterialInvenSlotOpenType::Inven);
    m_EnableChangeSliderValue = false;
    const int owned = std::max(0, _pMIT->m_CurCnt);
    if (m_KryptonItemCntLabel) m_KryptonItemCntLabel->SetText(text::Format("{0}", owned));
    if (!m_isVisible) {
        m_CurRefineCnt = owned;
        m_EnableChangeSliderValue = true;
    }
    const std::int64_t unit = UnitPrice();
    // A unit price of 0 would divide by zero; it counts as nothing payable, which ends in the
    // disabled branch below.
    const std::int64_t payable = unit > 0 ? Gold() / unit : 0;
    const int maximum = static_cast<int>(std::min<std::int64_t>(payable, owned));
    if (maximum < m_CurRefineCnt) {
        m_CurRefineCnt = maximum;
        m_EnableChangeSliderValue = true;
    }
    DrawChosenCount();
    if (maximum != 0) {
        if (m_RefineBtn) m_RefineBtn->SetIsEnabled(true);
        // The slider's own notification keeps the count the opening chose and,
        // fired or not (an unchanged value fires none), leaves the flag set, so
        // the player's first move counts.
        m_EnableChangeSliderValue = false;
        ItemCountSlider::Show(m_KryptonCntSlider, m_CurRefineCnt, maximum);
        m_EnableChangeSliderValue = true;
    } else {
        m_CurRefineCnt = 0;
        if (m_RefineBtn) m_RefineBtn->SetIsEnabled(false);
        if (m_RefinePriceLabel) m_RefinePriceLabel->SetText("");
        if (m_UseKryptonItemCntLabel) m_UseKryptonItemCntLabel->SetText("0");
        ItemCountSlider::Hide(m_KryptonCntSlider);
    }
    CommonFuctions::ActiveSubBtnState(m_RefineBtn);
    ShowPopup();
}

void RefiningWindow::DrawChosenCount() {
    if (m_UseKryptonItemCntLabel) m_UseKryptonItemCntLabel->SetText(text::Format("{0}", m_CurRefineCnt));
    if (m_RefinePriceLabel) m_RefinePriceLabel->SetText(text::Format("{0:N0}", m_CurRefineCnt * UnitPrice()));
}

// Reads the slider only while the flag is set; a call with the flag off redraws the kept count and
// sets the flag again, so at most one notification is ignored each time.
void RefiningWindow::ChangeRefineItemCntSlider() {
    if (m_EnableChangeSliderValue && m_KryptonCntSlider)
        m_CurRefineCnt = ItemCountSlider::CountAt(m_KryptonCntSlider->value(), ItemCountSlider::Positions(m_KryptonCntSlider));
    DrawChosenCount();
    m_EnableChangeSliderValue = true;
}

void RefiningWindow::ClickRefineBtn() {
    if (Main::m_SellMaterialWindow) Main::m_SellMaterialWindow->CloseWindow();
    StartTask(REQ_Refining());
}

engine::Task RefiningWindow::REQ_Refining() {
    if (Main::m_PHPServerLayer == nullptr || m_pMIT == nullptr) co_return;
    // The material and the count of the tap, whatever the window shows when
    // the request leaves.
    MaterialItemTable* material = m_pMIT;
    const int count = m_CurRefineCnt;
    // The hold is a local of the coroutine, so it lasts through the await until the send has
    // finished, and a tap refused by the guard ends here without a request.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("refining", material->m_iIndex));
    if (!hold) co_return;
    PHPServerLayer::Request request;
    request.command = "refining";
    request.keys = [this, count, material](RequestDictionary& dictionary) {
        // Recorded when the keys are filled in rather than at the tap, so a tap that does not get
        // this far cannot redirect the charge of an earlier answer.
        m_RefinedMIT = material;
        dictionary.Add("UseKryptoniteCnt", count);
        dictionary.Add("MITIndex", material->m_iIndex);
    };
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

// Gains go by position: "0,5,2" adds 5 to row 1 and 2 to row 2. Entries that do not parse are
// skipped, sums are clamped, and a parsed 0 is still passed to AddMITItem.
void RefiningWindow::UpdateMaterialItemCnts(const std::string& _RefineResult) {
    if (_RefineResult.empty() || Main::m_GameTableManager == nullptr) return;
    const auto gains = text::SplitViews(_RefineResult, ',');
    auto& rows = Main::m_GameTableManager->m_MIT;
    for (std::size_t i = 0; i < rows.size() && i < gains.size(); ++i) {
        int gained = 0;
        if (!rows[i] || !text::TryParse(gains[i], gained)) continue;
        rows[i]->m_CurCnt = text::AddClamped(rows[i]->m_CurCnt, gained);
        if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddMITItem(static_cast<int>(i), gained);
    }
    if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->UpdateTotalMITCnt();
}

std::string RefiningWindow::RES_Refining(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<RefineRecord>(_text, [](AnswerRecord& record, RefineRecord& entry) {
        entry.used = record.Int(1);
        entry.gains = record.Text(2);
        entry.rubiesGained = record.Int(3);
        entry.rubyTotal = record.Long(4);
        entry.goldTotal = record.Long(5);
        return true;
    });
    // Nothing has been changed up to here, so a damaged answer leaves counts and balances as they
    // were.
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (const RefineRecord& entry : *records) {
        // Widened before the minus, since negating the lowest int would overflow.
        if (m_RefinedMIT) m_RefinedMIT->m_CurCnt = text::AddClamped(m_RefinedMIT->m_CurCnt, -std::int64_t{entry.used});
        UpdateMaterialItemCnts(entry.gains);
        if (Main::m_RefiningResultWindow) Main::m_RefiningResultWindow->OpenWindow(entry.gains, 0, entry.rubiesGained);
        if (user && user->m_JewelController) user->m_JewelController->SetValue(entry.rubyTotal);
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.goldTotal);
        // Needed although UpdateMaterialItemCnts recounts too: with empty gains it returns early,
        // and the used pieces would stay in the total.
        if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->UpdateTotalMITCnt();
        if (Main::m_MaterialInvenWindow) Main::m_MaterialInvenWindow->UpdateWindow();
        // Comes last because the new maximum is computed from the gold and the owned count updated
        // above.
        if (m_pMIT) OpenWindow(m_pMIT);
    }
    return _Result;
}

}  // namespace game
