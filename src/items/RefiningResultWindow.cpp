/*
 * Lists what one refining brought in. OpenWindow takes the ','-separated gains and the ruby count,
 * CreateRefineResultItemList turns the gains into a list of table rows, and UpdateResultList draws
 * the ruby line and then those rows into pooled slots. The gain of each row travels through its
 * m_RefineCurCnt, so the list must be built before it is drawn.
 */
#include "items/RefiningResultWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "items/MaterialInvenSlot.h"
#include "text/Format.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

engine::SceneObject* RefiningResultWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "RefiningResultPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, kRowPrefab,
              [](engine::SceneObject& row) { MaterialInvenSlot::Build(row); });
    return panel;
}

void RefiningResultWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
}

void RefiningResultWindow::OpenWindow(const std::string& _RefineResult, int, int _GetRubyCnt) {
    InitGUI();
    m_iGetRubyCnt = _GetRubyCnt;
    CreateRefineResultItemList(_RefineResult);
    UpdateResultList();
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
    m_isVisible = true;
}

void RefiningResultWindow::CloseWindow() {
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
    m_isVisible = false;
}

// Gains are matched to rows by position, and the shorter of the two sets the end. With "0,3,x,5"
// and four filled rows, rows 1 and 3 are listed with 3 and 5, row 0 stores 0, and row 2 keeps its
// earlier m_RefineCurCnt because x does not parse.
void RefiningResultWindow::CreateRefineResultItemList(const std::string& _RefineResult) {
    m_RefineResultList.clear();
    if (_RefineResult.empty() || Main::m_GameTableManager == nullptr) return;
    const auto gains = text::SplitViews(_RefineResult, ',');
    auto& rows = Main::m_GameTableManager->m_MIT;
    for (std::size_t i = 0; i < rows.size() && i < gains.size(); ++i) {
        int gained = 0;
        if (!rows[i] || !text::TryParse(gains[i], gained)) continue;
        rows[i]->m_RefineCurCnt = gained;
        // Points into the material table, so the entries are valid only while its rows stay in
        // place.
        if (gained > 0) m_RefineResultList.push_back(&*rows[i]);
    }
}

void RefiningResultWindow::UpdateResultList() {
    ClearList<MaterialInvenSlot>();
    if (m_iGetRubyCnt != 0) {
        if (MaterialInvenSlot* ruby = GetEmptySlot<MaterialInvenSlot>()) {
            // Slots are reused, so a material left from an earlier list is dropped here.
            ruby->m_pMIT = nullptr;
            if (ruby->m_GradeBG) ruby->m_GradeBG->SetSpriteName(text::Format("box_{0}grade", 1));
            if (ruby->m_IconSprite) ruby->m_IconSprite->SetSpriteName("ruby");
            if (ruby->m_ItemNameLabel) ruby->m_ItemNameLabel->SetText(text::Format("{0}", "Ruby"));
            if (ruby->m_ItemCntLabel) ruby->m_ItemCntLabel->SetText(text::Format("{0}", m_iGetRubyCnt));
        }
    }
    for (MaterialItemTable* row : m_RefineResultList)
        if (MaterialInvenSlot* slot = GetEmptySlot<MaterialInvenSlot>())
            slot->SetData(row, MaterialInvenSlotOpenType::RefineResult);
    FinishRebuild();
}

}  // namespace game
