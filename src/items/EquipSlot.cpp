/*
 * Builds the widgets of one item cell and fills them from a recipe row. Build creates the children
 * once, SetData stores the row with its context and redraws through UpdateWindow, and a tap goes
 * back through ClickBtn to the slot window as a slot index. The cell keeps a pointer to the row,
 * so a later UpdateWindow draws the values the row has by then.
 */
#include "items/EquipSlot.h"

#include "core/Main.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "heroes/CharStarController.h"
#include "items/EquipOwnership.h"
#include "items/EquipSlotWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

EquipSlot* EquipSlot::Build(engine::SceneObject& slotObject, bool isAfter) {
    EquipSlot* slot = slotObject.AddComponent<EquipSlot>();
    slot->m_isAfter = isAfter;
    slot->m_CharStarController = CharStarController::Build(*slotObject.CreateChild("Stars"));
    slot->m_ItemImageSprite = slotObject.CreateChild("Icon")->AddComponent<widgets::Sprite>();
    slot->m_GradeBG = slotObject.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    slot->m_ItemNameLabel = slotObject.CreateChild("Name")->AddComponent<widgets::Label>();
    slot->m_ItemCntLabel = slotObject.CreateChild("Cnt")->AddComponent<widgets::Label>();
    slot->m_BonusPer = slotObject.CreateChild("BonusPer")->AddComponent<widgets::Label>();
    slot->m_SelectFrameObj = slotObject.CreateChild("SelectFrame");
    // The frame starts hidden; EquipSlotWindow::ClickSlot shows it on the chosen slot.
    slot->m_SelectFrameObj->SetActive(false);
    slotObject.AddComponent<widgets::Button>();
    // The click is sent by name, so this string has to match the one registered in GC_MESSAGES.
    slotObject.AddComponent<widgets::ClickMessageSender>(&slotObject, "ClickBtn");
    return slot;
}

void EquipSlot::SetData(MaterialMixTable* _pMIX, EqipSlotOpenType _OpenType, ArmyType _ArmyType, int _SlotIndex) {
    m_pMIX = _pMIX;
    m_EqipSlotOpenType = _OpenType;
    m_ArmyType = _ArmyType;
    m_iSlotIndex = _SlotIndex;
    UpdateWindow();
}

// Owned level 4 gives "+3" on the normal view and "+4" on the after view.
std::string EquipSlot::RebirthMark(const MaterialMixTable& row, bool isAfter) {
    const int level = EquipOwnership::OwnedLevel(row);
    if (level <= 1) return "";
    return text::Format("+{0}", isAfter ? level : level - 1);
}

void EquipSlot::UpdateWindow() {
    if (m_pMIX == nullptr) {
        if (m_ItemImageSprite) m_ItemImageSprite->gameObject().SetActive(false);
        if (m_ItemCntLabel) m_ItemCntLabel->SetText("");
        if (m_GradeBG) m_GradeBG->SetSpriteName("");
        if (m_ItemNameLabel) m_ItemNameLabel->SetText("");
        return;
    }
    const MaterialMixTable& row = *m_pMIX;
    if (m_CharStarController) m_CharStarController->SetStar(row.m_Grade);
    if (m_ItemImageSprite) {
        m_ItemImageSprite->SetSpriteName(row.m_ItemImageFileName);
        // Needed after an earlier draw without a row, which switched the icon object off.
        m_ItemImageSprite->gameObject().SetActive(true);
    }
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", row.m_Grade));
    if (m_ItemNameLabel)
        m_ItemNameLabel->SetText(text::Format("{0}", InLanguage(row.m_ItemName, CommonFuctions::SelectedLanguageIndex())));
    if (m_BonusPer) m_BonusPer->SetText(RebirthMark(row, m_isAfter));
}

void EquipSlot::ClickBtn() {
    // The same view is opened under other types elsewhere; taps there must not change the slot
    // window's selection.
    if (m_EqipSlotOpenType != EqipSlotOpenType::EquipSlot) return;
    if (Main::m_EquipSlotWindow) Main::m_EquipSlotWindow->ClickSlot(m_iSlotIndex);
}

}  // namespace game
