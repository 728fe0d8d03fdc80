/*
 * Shows and hides the shop's confirmation panel with a preview of the chosen goods. BuildWidgets
 * creates the widgets, InitGUI finds them by id, and OpenWindow and CloseWindow then switch the
 * panel.
 */
#include "items/ShopBuyPopUpWindow.h"

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "engine/SceneObject.h"
#include "items/BuyGoldSlot.h"
#include "ui/Vesk_IDManager.h"

namespace game {

void ShopBuyPopUpWindow::BuildWidgets(engine::SceneObject& shopPanel) {
    engine::SceneObject* popup = WindowWidgets::PlainPanel(shopPanel, "ShopBuyPopUp", kPanelId);
    BuyGoldSlot::BuildRow(*WindowWidgets::Element(*popup, "PreviewSlot", kPreviewSlotId));
}

void ShopBuyPopUpWindow::InitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanel = ids->FindObjectInID(kPanelId);
    m_CurSelectItemSlot = ids->FindInID<BuyGoldSlot>(kPreviewSlotId);
}

void ShopBuyPopUpWindow::OpenWindow(BuyGoldSlot* _Slot) {
    // The preview is given the chosen slot's table row and not the slot, which belongs to the
    // shop's list.
    if (m_CurSelectItemSlot && _Slot) m_CurSelectItemSlot->SetData(_Slot->m_pSHT);
    m_isVisible = true;
    if (m_MainPanel) m_MainPanel->SetActive(true);
}

void ShopBuyPopUpWindow::CloseWindow() {
    m_isVisible = false;
    if (m_MainPanel) m_MainPanel->SetActive(false);
}

}  // namespace game
