/*
 * Builds one album card and switches it between two faces by the player's owned level. BuildRow
 * creates both faces and wires the tap, SetData stores the row and redraws through UpdateWindow,
 * and ClickBtn hands the stored row to the detail window. The card keeps a plain pointer to the
 * crafting row, so that row must outlive the card's use of it.
 */
#include "items/EquipAlbumSlot.h"

#include "core/Main.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "heroes/CharStarController.h"
#include "items/EquipAlbumInfoWindow.h"
#include "items/EquipOwnership.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void EquipAlbumSlot::BuildRow(engine::SceneObject& row) {
    EquipAlbumSlot* slot = row.AddComponent<EquipAlbumSlot>();
    slot->m_ShowRoot = row.CreateChild("ShowRoot");
    slot->m_HideRoot = row.CreateChild("HideRoot");
    slot->m_CharStarController = CharStarController::Build(*slot->m_ShowRoot->CreateChild("Stars"));
    slot->m_ItemImageSprite = slot->m_ShowRoot->CreateChild("Icon")->AddComponent<widgets::Sprite>();
    slot->m_GradeBG = slot->m_ShowRoot->CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    slot->m_ItemNameLabel = slot->m_ShowRoot->CreateChild("Name")->AddComponent<widgets::Label>();
    row.AddComponent<widgets::Button>();
    // The name sent on a tap must match the "ClickBtn" entry that the class registers in
    // GC_MESSAGES.
    row.AddComponent<widgets::ClickMessageSender>(&row, "ClickBtn");
}

void EquipAlbumSlot::SetData(MaterialMixTable* _pMIX, EqipSlotOpenType _OpenType, ArmyType _ArmyType, int _SlotIndex) {
    m_pMIX = _pMIX;
    m_EqipSlotOpenType = _OpenType;
    m_ArmyType = _ArmyType;
    m_iSlotIndex = _SlotIndex;
    UpdateWindow();
}

void EquipAlbumSlot::UpdateWindow() {
    // A null row counts as not owned, so the early return below also keeps the later reads of
    // m_pMIX away from a null pointer.
    const bool owned = m_pMIX && EquipOwnership::OwnedLevel(*m_pMIX) > 0;
    if (m_ShowRoot) m_ShowRoot->SetActive(owned);
    if (m_HideRoot) m_HideRoot->SetActive(!owned);
    if (!owned) return;
    if (m_CharStarController) m_CharStarController->SetStar(m_pMIX->m_Grade);
    if (m_ItemImageSprite) {
        m_ItemImageSprite->SetSpriteName(m_pMIX->m_ItemImageFileName);
        m_ItemImageSprite->gameObject().SetActive(true);
    }
    // Grade 3 picks the sprite "box_3grade".
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", m_pMIX->m_Grade));
    if (m_ItemNameLabel)
        m_ItemNameLabel->SetText(text::Format("{0}", InLanguage(m_pMIX->m_ItemName, CommonFuctions::SelectedLanguageIndex())));
}

void EquipAlbumSlot::ClickBtn() {
    if (m_pMIX && EquipOwnership::OwnedLevel(*m_pMIX) > 0 && Main::m_EquipAlbumInfoWindow)
        Main::m_EquipAlbumInfoWindow->OpenWindow(m_pMIX);
}

}  // namespace game
