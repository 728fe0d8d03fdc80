#include "items/MakingWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "items/MakingItemSlot.h"
#include "text/Format.h"
#include "ui/RewardTextManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"

namespace game {

namespace {
constexpr const char* kTabHandlers[] = {"ClickSort0", "ClickSort1", "ClickSort2", "ClickSort3"};
}

engine::SceneObject* MakingWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "MakingPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, kRowPrefab, &MakingItemSlot::BuildRow);
    MakingPopUpWindow::BuildWidgets(*panel);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseResultBtn", kCloseResultButtonId);
    for (int i = 0; i < 4; ++i) {
        const std::string name = text::Format("Tab{0}", i);
        WindowWidgets::Widget<widgets::Button>(*panel, name.c_str(), kFirstTabId + i);
    }
    return panel;
}

bool MakingWindow::Lists(MakingRoomSortingType tab, int resultType) {
    switch (tab) {
        case MakingRoomSortingType::SummonStone: return resultType == 2;
        case MakingRoomSortingType::PrincessCustom: return resultType == 5;
        case MakingRoomSortingType::Artifact: return resultType == 4;
        case MakingRoomSortingType::ETC: return resultType != 2 && resultType != 4 && resultType != 5;
    }
    return false;
}

void MakingWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindInID<Vesk_MyPanelManager>(kPanelId);
    ids->SetButtonEvent(kCloseButtonId, &gameObject(), "CloseWindow");
    BindList(*ids, {kScrollViewId, kGridId, kSlotPrefabId});
    m_MakingPopUpWindow.InitGUI();
    ids->SetButtonEvent(MakingPopUpWindow::kMakeButtonId, &gameObject(), "ClickMakingBtn");
    ids->SetButtonEvent(MakingPopUpWindow::kCloseButtonId, &gameObject(), "ClickClosePopUpWindow");
    ids->SetButtonEvent(kCloseResultButtonId, &gameObject(), "ClickCloseResultPopUpWindow");
    for (int i = 0; i < 4; ++i) ids->SetButtonEvent(kFirstTabId + i, &gameObject(), kTabHandlers[i]);
}

void MakingWindow::OpenWindow() {
    InitGUI();
    UpdateWindow();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

void MakingWindow::UpdateWindow() {
    InitGUI();
    ClearList<MakingItemSlot>();
    if (Main::m_GameTableManager)
        for (auto& row : Main::m_GameTableManager->m_MIX)
            if (row && Lists(m_MakingRoomSortingType, row->m_iResultType))
                if (MakingItemSlot* slot = GetEmptySlot<MakingItemSlot>()) slot->SetData(&*row);
    FinishRebuild();
}

void MakingWindow::SetTab(MakingRoomSortingType tab) {
    m_MakingRoomSortingType = tab;
    UpdateWindow();
}

void MakingWindow::ClickMakingItemSlot(MakingItemSlot* _Slot) {
    m_CurMakingItemSlot = _Slot;
    if (_Slot) m_MakingPopUpWindow.OpenWindow(_Slot);
}

void MakingWindow::ClickMakingBtn() {
    // The crafting room offers its recipes for viewing; making goes through
    // the equipment screen.  The button starts nothing, and says so.
    runtime().log().Info("the crafting room's make button sends no request");
}

void MakingWindow::AddMaterialItem(int _MITIndex, int _Cnt) {
    MaterialItemTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(_MITIndex) : nullptr;
    if (row == nullptr) return;
    row->m_CurCnt += _Cnt;
    if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddMITItem(row->m_iIndex, _Cnt);
}

}  // namespace game
