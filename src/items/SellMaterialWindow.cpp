/*
 * Sells a chosen number of one material and applies the server's answer. OpenWindow stores the
 * row, UpdateWindow shows the count and its price, ClicBtn starts the request, and
 * RES_SellMaterial writes the new balances and closes the popup. BuildWidgets and OnInitGUI are
 * tied together by the widget ids, so the widgets have to exist before they are looked up. The
 * price on screen is worked out locally, while the gold balance comes from the answer.
 */
#include "items/SellMaterialWindow.h"

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/WindowWidgets.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "items/AchievementOnSuccess.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialInvenWindow.h"
#include "items/MaterialItemManager.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

namespace {

// Both values are totals after the sale, so they replace the stored ones and are not added to
// them.
struct SaleRecord {
    int owned = 0;
    std::int64_t goldTotal = 0;
};

}  // namespace

engine::SceneObject* SellMaterialWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "SellMaterialPopup", kPanelId);
    MaterialInvenSlot::Build(*WindowWidgets::Element(*panel, "MaterialSlot", kSlotId));
    WindowWidgets::Widget<widgets::Label>(*panel, "ExplainLabel", kExplainLabelId);
    WindowWidgets::Widget<widgets::Label>(*panel, "ChosenLabel", kChosenLabelId);
    WindowWidgets::Widget<widgets::Slider>(*panel, "CntSlider", kSliderId);
    WindowWidgets::Widget<widgets::Label>(*panel, "PriceLabel", kPriceLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "SellBtn", kSellButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    return panel;
}

void SellMaterialWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_MaterialInvenSlot = ids->FindInID<MaterialInvenSlot>(kSlotId);
    BindCountWidgets(kExplainLabelId, kChosenLabelId, kSliderId, kPriceLabelId, kSellButtonId);
    // The handler is given by name, so this string has to match the one registered in GC_MESSAGES.
    ids->SetButtonEvent(kSellButtonId, &gameObject(), "ClicBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

void SellMaterialWindow::OpenWindow(MaterialItemTable* _pMIT) {
    if (_pMIT == nullptr) return;
    InitGUI();
    m_pMIT = _pMIT;
    if (m_MaterialInvenSlot) m_MaterialInvenSlot->SetData(_pMIT, MaterialInvenSlotOpenType::Sell);
    // m_pMIT is set by now, which matters because UpdateWindow returns at once while it is null.
    OpenOnRow(_pMIT->m_iIndex, _pMIT->m_CurCnt);
}

void SellMaterialWindow::UpdateWindow() {
    if (m_pMIT == nullptr) return;
    if (m_UseItemCntLabel) m_UseItemCntLabel->SetText(text::Format("{0}", m_CurSellCnt));
    if (m_ItemExplainLabel)
        m_ItemExplainLabel->SetText(text::Format("{0}", InLanguage(m_pMIT->m_ItemExp, CommonFuctions::SelectedLanguageIndex())));
    // Widened before the multiplication: 300,000 pieces at 10,000 gold make 3,000,000,000, more
    // than a 32-bit int holds.
    const long long price = static_cast<long long>(m_CurSellCnt) * MaterialItemManager::UnitSellPrice(*m_pMIT);
    if (m_PriceLabel) m_PriceLabel->SetText(text::Format("{0:N0}", price));
}

void SellMaterialWindow::ClicBtn() { StartTask(REQ_SellMaterial()); }

engine::Task SellMaterialWindow::REQ_SellMaterial() {
    if (Main::m_PHPServerLayer == nullptr || m_pMIT == nullptr) co_return;
    // The material and the count of the tap, whatever the popup shows when
    // the request leaves.
    MaterialItemTable* material = m_pMIT;
    const int count = m_CurSellCnt;
    // The hold is a local of the coroutine, so it lasts until the awaited send is over. The intent
    // includes the material's index, which keeps sales of different materials apart.
    SendGuard::Hold hold = m_Guard.TryHold(SendGuard::Intent("sellmaterial", material->m_iIndex));
    if (!hold) co_return;
    PHPServerLayer::Request request;
    request.command = "sellmaterial";
    request.keys = [this, material, count](RequestDictionary& dictionary) {
        // Set while the keys are written and not at the tap, so a tap that is turned away at the
        // guard leaves the material of the earlier sale in place for its answer.
        m_SoldMIT = material;
        dictionary.Add("MITIndex", material->m_iIndex);
        dictionary.Add("sellcnt", count);
    };
    // Has to come before the request is moved away below. The callback returns the number of
    // pieces, so a sale of 7 gives 7 and not 1.
    AchievementOnSuccess::Add(request, kSoldAchievement, [count] { return count; });
    engine::Task send = Main::m_PHPServerLayer->SendRequest(std::move(request));
    co_await std::move(send);
}

std::string SellMaterialWindow::RES_SellMaterial(const std::string& _Result, const std::string& _text) {
    if (!ActivityAnswer::Accepted(_Result)) return _Result;
    auto records = ActivityAnswer::ReadRecords<SaleRecord>(_text, [](AnswerRecord& record, SaleRecord& entry) {
        entry.owned = record.Int(1);
        record.Int(2);
        entry.goldTotal = record.Long(3);
        record.Int(4);
        return true;
    });
    if (!records) return ActivityAnswer::Damaged();
    UserData* user = Main::m_UserData;
    for (const SaleRecord& entry : *records) {
        // The owned count goes in first, so the total and the inventory window are refreshed with
        // the new value already in the row.
        if (m_SoldMIT) m_SoldMIT->m_CurCnt = entry.owned;
        if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->UpdateTotalMITCnt();
        if (Main::m_MaterialInvenWindow) Main::m_MaterialInvenWindow->UpdateWindow();
        if (user && user->m_GoldController) user->m_GoldController->SetValue(entry.goldTotal);
        CloseWindow();
    }
    return _Result;
}

}  // namespace game
