/*
 * Fills a pooled list with the owned seeds and opens or closes its panel. The seeds come straight
 * from the material table at each opening, and the list is advanced once per update. InitGUI has
 * to bind the list and panel before they are used.
 */
#include "activities/SeedListWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "items/MaterialInvenSlot.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollView.h"

namespace game {

void SeedListWindow::BuildWidgets(engine::SceneObject& windowObject) {
    // A row is the material slot with the farm's labels (growth time, harvest gold).
    engine::Resources& resources = windowObject.runtime().resources();
    // The prefab is shared by name, so building the window again does not register it twice.
    if (!resources.Exists(kRowPrefab))
        resources.RegisterPrefab(kRowPrefab, [](engine::SceneObject& row) { MaterialInvenSlot::Build(row, true); });
    engine::SceneObject& panel = *WindowWidgets::PlainPanel(windowObject, "SeedListPanel", kPanelId);
    // The seeds run in one row that scrolls sideways (and is re-laid by its
    // horizontal bar).
    widgets::ScrollView* view = PooledRowList::BuildWidgets(panel, kScrollViewId, kGridId, kRowTemplateId, kRowPrefab);
    view->SetMovement(widgets::ScrollView::Movement::Horizontal);
    view->SetHorizontalScrollBar(view->gameObject().CreateChild("HorizontalScrollBar")->AddComponent<widgets::ScrollBar>());
    WindowWidgets::Widget<widgets::Button>(panel, "CloseBtn", kCloseButtonId);
}

// Looks up the ids given out in BuildWidgets; without an id manager the panel pointer and the list
// stay unbound.
void SeedListWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    m_List.Bind(*ids, kScrollViewId, kGridId, kRowTemplateId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
}

// The list is refilled before the panel becomes active, so it appears with the current counts.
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

// Rows are taken between Begin and End, which frame one refill of the pool. Without a table
// manager the pass still runs, but takes no rows.
void SeedListWindow::UpdateList() {
    m_List.Begin();
    if (Main::m_GameTableManager) {
        for (std::optional<MaterialItemTable>& row : Main::m_GameTableManager->m_MIT) {
            // Empty table places, other item types and seeds with a count of 0 are passed over.
            if (!row || row->m_ItemType != kSeedItemType || row->m_CurCnt <= 0) continue;
            if (MaterialInvenSlot* slot = m_List.Take<MaterialInvenSlot>()) {
                slot->m_isUse = true;
                // The slot is given the address of the table's own row, so the table must keep
                // that row in place while the slot uses it.
                slot->SetData(&*row, MaterialInvenSlotOpenType::SeedList);
            }
        }
    }
    m_List.End();
}

// Passes on the frame time whether or not the panel is showing.
void SeedListWindow::Update() { m_List.Tick(runtime().time().deltaTime); }

}  // namespace game
