/*
 * Fills ten day slots from the reward table and brings the panel in. Slots are matched to table
 * rows purely by position, and the day index given to OpenWindow is handed on unchanged to each
 * slot. InitGUI must have run first, since OpenWindow does not call it and unbound slots are
 * skipped.
 */
#include "activities/DayRawardWindow.h"

#include "activities/DayRewardSlot.h"
#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"

namespace game {

engine::SceneObject* DayRawardWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "DayRewardPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    for (int i = 0; i < kSlotCount; ++i) {
        // Names run from DayRewardSlot00 to DayRewardSlot09, matching ids 4110 to 4119.
        const std::string name = text::Format("DayRewardSlot{0:00}", i);
        DayRewardSlot::Build(*WindowWidgets::Element(*panel, name.c_str(), kFirstSlotId + i));
    }
    return panel;
}

void DayRawardWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    for (int i = 0; i < kSlotCount; ++i) m_SlotList[i] = ids->FindInID<DayRewardSlot>(kFirstSlotId + i);
}

void DayRawardWindow::OpenWindow(int _iGetDayRewardArrayIndex) {
    UpdateList(_iGetDayRewardArrayIndex);
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

void DayRawardWindow::UpdateList(int _iGetDayRewardArrayIndex) {
    if (Main::m_GameTableManager == nullptr) return;
    const auto& rows = Main::m_GameTableManager->m_DRT;
    // Stops at the shorter of the two: with 7 rows, slots 7 to 9 are not touched, and rows past
    // the tenth are not shown.
    for (std::size_t i = 0; i < rows.size() && i < m_SlotList.size(); ++i) {
        if (rows[i] && m_SlotList[i]) m_SlotList[i]->SetData(*rows[i], _iGetDayRewardArrayIndex);
    }
}

}  // namespace game
