/*
 * Draws the item of one equipment slot together with a hero's efficiency for that slot. SetData
 * stores the hero, the row, the class and the slot index and redraws at once; UpdateWindow takes
 * the item part from the row and the percentage from the hero. Both pointers are kept for later
 * redraws, so hero and row have to stay alive as long as the view is drawn.
 */
#include "items/EquipSlot_Percent.h"

#include <cstdint>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/ItemRows.h"
#include "engine/SceneObject.h"
#include "heroes/CharStarController.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

EquipSlot_Percent* EquipSlot_Percent::Build(engine::SceneObject& slotObject) {
    EquipSlot_Percent* slot = slotObject.AddComponent<EquipSlot_Percent>();
    slot->m_CharStarController = CharStarController::Build(*slotObject.CreateChild("Stars"));
    slot->m_ItemImageSprite = slotObject.CreateChild("Icon")->AddComponent<widgets::Sprite>();
    slot->m_GradeBG = slotObject.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    slot->m_ItemCntLabel = slotObject.CreateChild("Cnt")->AddComponent<widgets::Label>();
    slot->m_Percent = slotObject.CreateChild("Percent")->AddComponent<widgets::Label>();
    slot->m_GradeSprite = slotObject.CreateChild("GradeSprite")->AddComponent<widgets::Sprite>();
    return slot;
}

// Same limits as EquipSlotWindow::LineColour, but with the brackets included, as the tag stands
// directly in front of the text.
const char* EquipSlot_Percent::ColourTag(int value) {
    if (value < 50) return "[1F961F]";
    if (value < 100) return "[22af22]";
    if (value < 200) return "[26E026]";
    return "[22ff22]";
}

// The plus sign is fixed text: 120 gives "[26E026]+120%".
std::string EquipSlot_Percent::PercentText(int value) { return text::Format("{0}+{1}%", ColourTag(value), value); }

void EquipSlot_Percent::SetData(CharInvenData* _pCharInvenData, MaterialMixTable* _pMIX, ArmyType _ArmyType,
                                int _SlotIndex) {
    m_pCharInvenData = _pCharInvenData;
    m_pMIX = _pMIX;
    m_ArmyType = _ArmyType;
    m_iSlotIndex = _SlotIndex;
    UpdateWindow();
}

void EquipSlot_Percent::UpdateWindow() {
    if (m_pMIX == nullptr) {
        if (m_ItemImageSprite) m_ItemImageSprite->gameObject().SetActive(false);
        if (m_ItemCntLabel) m_ItemCntLabel->SetText("");
        if (m_GradeBG) m_GradeBG->SetSpriteName("");
        if (m_ItemNameLabel) m_ItemNameLabel->SetText("");
        return;
    }
    if (m_CharStarController) m_CharStarController->SetStar(m_pMIX->m_Grade);
    if (m_ItemImageSprite) {
        m_ItemImageSprite->SetSpriteName(m_pMIX->m_ItemImageFileName);
        // Undoes the hiding done by an earlier draw without a row.
        m_ItemImageSprite->gameObject().SetActive(true);
    }
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", m_pMIX->m_Grade));
    // The slot index is used as an array index below, so it has to lie within the option slots.
    // The item part is already drawn at this point and stays.
    if (m_pCharInvenData == nullptr || m_iSlotIndex < 0 || m_iSlotIndex >= CharInvenData::kOptionSlots) return;
    const auto slot = static_cast<std::size_t>(m_iSlotIndex);
    const int option = m_pCharInvenData->m_BuffValue[slot];
    // Without a battle manager the hero's plain option value is used.
    const int bonus = Main::m_BattleManager
                          ? Main::m_BattleManager->GetEquipBonusValue(static_cast<int>(m_ArmyType), true, 0, option,
                                                                      m_iSlotIndex, true)
                          : option;
    // Added in 64 bits so that two large values cannot overflow before the result is brought back
    // to int. A bonus of 130 and a state of 15 give 145, which takes the third colour.
    const int value = CellParsers::ClampToInt(std::int64_t{bonus} + m_pCharInvenData->m_EquipState[slot]);
    if (m_Percent) m_Percent->SetText(PercentText(value));
    // The grade is taken from the summed value, the same one the percentage shows.
    if (m_GradeSprite)
        m_GradeSprite->SetSpriteName(CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade_One(value)));
}

}  // namespace game
