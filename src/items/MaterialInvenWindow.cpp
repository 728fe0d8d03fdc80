/*
 * Shows the materials the player owns and how full the inventory is. Opening and redrawing both go
 * through UpdateWindow, which writes the capacity gauge and then rebuilds the slot list from the
 * material table. The total and the limit come from MaterialItemManager, while the list reads the
 * rows themselves, so the total must be recounted after a change for the two to agree.
 */
#include "items/MaterialInvenWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialItemManager.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {

namespace {
// Item types 22 to 29, both included, are listed ahead of the rest. The slot's potion range starts
// at 20, so potions of type 20 and 21 come in the second group.
constexpr int kFirstListedBuffType = 22;
constexpr int kLastListedBuffType = 29;
}  // namespace

engine::SceneObject* MaterialInvenWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "MaterialInvenPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "RefineBtn", kRefineButtonId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, kRowPrefab,
              [](engine::SceneObject& row) { MaterialInvenSlot::Build(row); });
    WindowWidgets::Widget<widgets::Slider>(*panel, "CapacityGauge", kCapacityGaugeId);
    WindowWidgets::Widget<widgets::Label>(*panel, "CapacityLabel", kCapacityLabelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CapacityBtn", kCapacityButtonId);
    return panel;
}

void MaterialInvenWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kRefineButtonId, &gameObject(), "ClickRefineBtn");
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    ids->SetButtonEvent(kCapacityButtonId, &gameObject(), "IncreaseCapacityBtn");
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    m_CapacityGauge = ids->FindInID<widgets::Slider>(kCapacityGaugeId);
    m_CurCapacityStateLabel = ids->FindInID<widgets::Label>(kCapacityLabelId);
}

void MaterialInvenWindow::OpenWindow() {
    InitGUI();
    UpdateWindow();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

// With 30 held of 120 the gauge stands at 0.25. A capacity of 0, also used when there is no
// manager, gives an empty gauge instead of a division by zero.
void MaterialInvenWindow::UpdateCapacityUI() {
    const MaterialItemManager* manager = Main::m_MaterialItemManager;
    const int held = manager ? manager->GetTotalMITCnt() : 0;
    const int capacity = manager ? manager->GetMaxMITCnt() : 0;
    if (m_CapacityGauge) m_CapacityGauge->SetValue(capacity > 0 ? static_cast<float>(held) / static_cast<float>(capacity) : 0.0f);
    if (m_CurCapacityStateLabel) m_CurCapacityStateLabel->SetText(text::Format("{0} / {1}", held, capacity));
}

void MaterialInvenWindow::UpdateWindow() {
    GameTableManager* tables = Main::m_GameTableManager;
    // Without a filled table the list and the gauge stay as they were.
    if (tables == nullptr || tables->m_MIT.empty()) return;
    InitGUI();
    UpdateCapacityUI();
    ClearList<MaterialInvenSlot>();
    auto listed = [](const MaterialItemTable& row) {
        return row.m_ItemType >= kFirstListedBuffType && row.m_ItemType <= kLastListedBuffType;
    };
    // Two passes over the same table put the listed types first and keep table order within each
    // group. If rows 1, 2 and 3 have types 5, 25 and 2, the slots show 2, 1, 3.
    for (bool buffsFirst : {true, false}) {
        for (std::size_t i = 1; i < tables->m_MIT.size(); ++i) {
            auto& row = tables->m_MIT[i];
            // Since listed() is compared with the pass, a row fits exactly one of the two and
            // cannot appear twice. Empty entries and materials not owned are skipped.
            if (!row || row->m_CurCnt <= 0 || listed(*row) != buffsFirst) continue;
            if (MaterialInvenSlot* slot = GetEmptySlot<MaterialInvenSlot>())
                slot->SetData(&*row, MaterialInvenSlotOpenType::Inven);
        }
    }
    FinishRebuild();
}

}  // namespace game
