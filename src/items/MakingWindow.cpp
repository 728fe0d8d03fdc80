/*
 * Runs the crafting room: it lists the recipes of the chosen tab, opens the popup for a clicked
 * one and sends the making. A click on the make button counts materials and gold again before
 * EquipWindow sends the request. The owned counts are not touched at that point;
 * ProcessingItemCnts changes them, and UpdateAfterMaking then recounts and redraws, so the two
 * belong in that order. List slots and popup point straight at rows of the shared game tables, so
 * a change to a row shows at the next redraw.
 */
#include "items/MakingWindow.h"

#include <algorithm>

#include "activities/ActivityAnswer.h"
#include "core/Main.h"
#include "core/NumberedMessage.h"
#include "core/WindowWidgets.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "items/EquipWindow.h"
#include "items/MaterialItemManager.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "items/MakingItemSlot.h"
#include "text/Clamp.h"
#include "text/Format.h"
#include "ui/RewardTextManager.h"
#include "ui/Vesk_IDManager.h"
#include "ui/Vesk_MyPanelManager.h"
#include "widgets/Button.h"

namespace game {

namespace {
// Handlers are bound by name, so each text must match a method registered in GC_MESSAGES. The
// position is the tab number and follows MakingRoomSortingType: tab 2 calls ClickSort2, which
// selects Artifact.
constexpr const char* kTabHandlers[] = {"ClickSort0", "ClickSort1", "ClickSort2", "ClickSort3"};
constexpr int kMedalResultType = 1;
constexpr int kSummonStoneResultType = 2;
constexpr int kMPPotionResultType = 3;
// A recipe of this type makes the material row of its result index (the rune pieces).
constexpr int kMaterialResultType = 6;
constexpr int kNotEnoughGold = 125;
}

engine::SceneObject* MakingWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::AnimatedPanel(windowObject, "MakingPanel", kPanelId);
    WindowWidgets::Widget<widgets::Button>(*panel, "CloseBtn", kCloseButtonId);
    BuildList(*panel, {kScrollViewId, kGridId, kSlotPrefabId}, kRowPrefab, &MakingItemSlot::BuildRow);
    // Built inside the room's panel, and before OnInitGUI, which looks up the popup's widgets by
    // their ids.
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
        // The rest tab takes whatever the other three leave, so types 1, 3 and 6 appear here, and
        // so would a new type. A type given a tab of its own must also be excluded here, or it is
        // listed twice.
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
    // The popup is a plain object without messages of its own, so its widgets are found through
    // this call and its buttons are bound to this window's methods below.
    m_MakingPopUpWindow.InitGUI();
    ids->SetButtonEvent(MakingPopUpWindow::kMakeButtonId, &gameObject(), "ClickMakingBtn");
    ids->SetButtonEvent(MakingPopUpWindow::kCloseButtonId, &gameObject(), "ClickClosePopUpWindow");
    ids->SetButtonEvent(kCloseResultButtonId, &gameObject(), "ClickCloseResultPopUpWindow");
    for (int i = 0; i < 4; ++i) ids->SetButtonEvent(kFirstTabId + i, &gameObject(), kTabHandlers[i]);
}

void MakingWindow::OpenWindow() {
    InitGUI();
    // The list is filled before the panel comes in, so the player does not see the previous
    // content.
    UpdateWindow();
    if (m_MainPanel) m_MainPanel->BringIn();
    m_isVisible = true;
}

// Rebuilds the list from the recipe table in a fixed order: clear the slots, take an empty one for
// each matching row, then finish. Empty table entries are skipped, and a recipe is left out when
// no slot can be had.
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
    MakingPopUpWindow& popup = m_MakingPopUpWindow;
    if (!popup.m_isVisible || popup.m_pMIX == nullptr || Main::m_EquipWindow == nullptr) return;
    // The popup disables its button for these recipes; the same test here stops a click message
    // that arrives all the same.
    if (EquipWindow::MadeOnEquipScreen(*popup.m_pMIX)) return;
    // The materials may have gone since the popup counted them.
    const int count = std::min(popup.m_MakingCnt, popup.CalculateMakingCnt());
    if (count < 1) return;
    // The gold is checked here, as in the other make windows: a make the
    // player cannot pay for is not sent.
    const UserData* user = Main::m_UserData;
    const std::int64_t gold = popup.m_pMIX->m_NeedGold * count;
    // Missing user data or a missing gold controller gives the same notice as too little gold, and
    // nothing is sent.
    if (user == nullptr || user->m_GoldController == nullptr || !user->m_GoldController->isEnoughValue(gold))
        return ActivityAnswer::ShowPlain(NumberedMessage::Text(kNotEnoughGold));
    Main::m_EquipWindow->StartTask(Main::m_EquipWindow->REQ_MakingItem(popup.m_pMIX, count));
}

void MakingWindow::ProcessingItemCnts(MaterialMixTable& _pMIX, int _Cnt) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    for (std::size_t j = 0; j < _pMIX.m_NeedItemsIndex.size() && j < _pMIX.m_NeedItemsCnt.size(); ++j)
        if (MaterialItemTable* material = tables->Find_MIT_Table(_pMIX.m_NeedItemsIndex[j]))
            material->m_CurCnt = text::AddClamped(material->m_CurCnt, -std::int64_t{_pMIX.m_NeedItemsCnt[j]} * _Cnt);
    UserData* user = Main::m_UserData;
    switch (_pMIX.m_iResultType) {
        case kMedalResultType:
            if (user && user->m_MedalController) user->m_MedalController->AddValue(_Cnt);
            break;
        case kSummonStoneResultType:
            if (SummonStoneTable* stone = tables->Find_SUT_Table(_pMIX.m_iResultTypeArryIndex))
                stone->m_CurCnt = text::AddClamped(stone->m_CurCnt, _Cnt);
            break;
        case kMPPotionResultType:
            if (user && user->m_MPPotionItemController) user->m_MPPotionItemController->AddValue(_Cnt);
            break;
        case kMaterialResultType:
            // The product lies in the same table as the materials lowered above, but is found by
            // the recipe's result index.
            if (MaterialItemTable* product = tables->Find_MIT_Table(_pMIX.m_iResultTypeArryIndex))
                product->m_CurCnt = text::AddClamped(product->m_CurCnt, _Cnt);
            break;
        default: break;
    }
}

// The material total is recounted first, then the visible parts are redrawn from the changed rows.
void MakingWindow::UpdateAfterMaking() {
    if (Main::m_MaterialItemManager) Main::m_MaterialItemManager->UpdateTotalMITCnt();
    if (m_isVisible) UpdateWindow();
    // The popup's head slot is passed and not the clicked row, because the rebuild above has
    // handed the list slots out again and that row may now hold another recipe. Reopening also
    // sets the chosen count back to its start.
    if (m_MakingPopUpWindow.m_isVisible) m_MakingPopUpWindow.OpenWindow(m_MakingPopUpWindow.m_MakingItemSlot);
}

void MakingWindow::AddMaterialItem(int _MITIndex, int _Cnt) {
    MaterialItemTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_MIT_Table(_MITIndex) : nullptr;
    if (row == nullptr) return;
    // The owned count came from the server: a sum beyond the range stops at its limit.
    row->m_CurCnt = text::AddClamped(row->m_CurCnt, _Cnt);
    // The notice gets _Cnt as passed in, even if the clamp above added less.
    if (Main::m_RewardTextManager) Main::m_RewardTextManager->AddMITItem(row->m_iIndex, _Cnt);
}

}  // namespace game
