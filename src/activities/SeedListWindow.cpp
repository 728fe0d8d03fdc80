#include "activities/SeedListWindow.h"

#include "activities/SeedListRow.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/Runtime.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"

namespace game {

void SeedListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    SeedListRow::RegisterPrefab(windowObject.runtime().resources());
    engine::SceneObject& panel = *WindowWidgets::PlainPanel(windowObject, "SeedListPanel", kPanelId);
    PooledRowList::BuildWidgets(panel, kScrollViewId, kGridId, kRowTemplateId, SeedListRow::kRowPrefab);
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
}

void SeedListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_List.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

void SeedListWindow::OpenWindow() {
    InitGUI();
    UpdateList();
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
    m_isVisible = true;
}

void SeedListWindow::CloseWindow() {
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
    m_isVisible = false;
}

void SeedListWindow::UpdateList() {
    m_List.Begin();
    if (Main::m_GameTableManager) {
        for (std::optional<MaterialItemTable>& row : Main::m_GameTableManager->m_MIT) {
            if (!row || row->m_ItemType != kSeedItemType || row->m_CurCnt <= 0) continue;
            if (SeedListRow* slot = m_List.Take<SeedListRow>()) slot->SetData(&*row);
        }
    }
    m_List.End();
}

void SeedListWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

}  // namespace game
