/*
 * Ties the four slots of one hero class to the hero preview and the making window. OpenWindow sets
 * the order: it stores the class, fills the slots, draws the hero and then selects a slot, and the
 * later steps read the stored class. BuildWidgets creates the widgets under fixed ids and
 * OnInitGUI finds them again by the same ids, so the two have to change together.
 */
#include "items/EquipSlotWindow.h"

#include <cstdint>

#include "core/Main.h"
#include "core/WindowWidgets.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "heroes/HeroCardParts.h"
#include "items/EquipMakingWindow.h"
#include "items/EquipOwnership.h"
#include "items/EquipSlot.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

namespace {

// Swaps each "22ff22" in the text for the given colour. The step of 6 is the length of the code
// searched for and of the codes LineColour returns. Since one of those is "22ff22" itself,
// searching again from the same place would never end.
std::string ReplaceColour(std::string text, const char* colour) {
    const std::string from = "22ff22";
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 6)) text.replace(at, 6, colour);
    return text;
}

}  // namespace

engine::SceneObject* EquipSlotWindow::BuildWidgets(engine::SceneObject& windowObject) {
    engine::SceneObject* panel = WindowWidgets::PlainPanel(windowObject, "EquipSlotPanel", kPanelId);
    // The four slots take ids 6771 to 6774, directly below the model holder's 6775, so a fifth
    // slot would collide with it.
    for (int i = 0; i < 4; ++i) {
        const std::string name = text::Format("EquipSlot{0}", i);
        EquipSlot::Build(*WindowWidgets::Element(*panel, name.c_str(), kFirstSlotId + i));
    }
    WindowWidgets::Element(*panel, "ModelHolder", kModelHolderId);
    WindowWidgets::Widget<widgets::Sprite>(*panel, "GradeSprite", kGradeSpriteId);
    WindowWidgets::Widget<widgets::Label>(*panel, "SlotLines", kSlotLinesLabelId);
    for (int i = 0; i < 4; ++i) {
        const std::string name = text::Format("EffectLabel{0}", i);
        WindowWidgets::Widget<widgets::Label>(*panel, name.c_str(), kFirstEffectLabelId + i);
    }
    return panel;
}

// The limits belong to the upper step: 49 gives the first colour, 50 the second, 100 the third and
// 200 the last. The codes come without brackets because they replace a bare code inside a longer
// text.
const char* EquipSlotWindow::LineColour(int value) {
    if (value < 50) return "1F961F";
    if (value < 100) return "22af22";
    if (value < 200) return "26E026";
    return "22ff22";
}

void EquipSlotWindow::OnInitGUI() {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    if (ids == nullptr) return;
    m_MainPanelObj = ids->FindObjectInID(kPanelId);
    for (int i = 0; i < 4; ++i) m_EquipSlots[i] = ids->FindInID<EquipSlot>(kFirstSlotId + i);
    m_InGUICharSortingController = ids->FindObjectInID(kModelHolderId);
    m_GradeSprite = ids->FindInID<widgets::Sprite>(kGradeSpriteId);
    m_EquipBonusLabel = ids->FindInID<widgets::Label>(kSlotLinesLabelId);
    for (int i = 0; i < 4; ++i) m_BuffValueLabel[i] = ids->FindInID<widgets::Label>(kFirstEffectLabelId + i);
}

void EquipSlotWindow::OpenWindow(ArmyType _ArmyType) {
    InitGUI();
    // Has to come before the calls below: UpdateWindow, ClickSlot and DrawHeroLines read
    // m_ArmyType and would otherwise work on the previous class.
    m_ArmyType = _ArmyType;
    UpdateWindow();
    ShowChar(_ArmyType);
    // Uses the remembered index, so changing from one class to another keeps the same slot
    // position selected.
    ClickSlot(m_CurSelectedSlotIndex);
    if (m_MainPanelObj) m_MainPanelObj->SetActive(true);
    m_isVisible = true;
}

void EquipSlotWindow::UpdateWindow() {
    GameTableManager* tables = Main::m_GameTableManager;
    for (int i = 0; i < 4; ++i) {
        // A null row is passed on as it is, and the slot then draws itself empty.
        MaterialMixTable* top = tables ? tables->Find_PartMaxMIX_Table(true, 0, static_cast<int>(m_ArmyType), i) : nullptr;
        if (m_EquipSlots[i]) m_EquipSlots[i]->SetData(top, EqipSlotOpenType::EquipSlot, m_ArmyType, i);
    }
}

void EquipSlotWindow::CloseWindow() {
    Vesk_IDManager::ClearSubObj(m_InGUICharSortingController);
    if (m_MainPanelObj) m_MainPanelObj->SetActive(false);
    m_isVisible = false;
}

void EquipSlotWindow::ClickSlot(int _SlotIndex) {
    // An index outside 0 to 3 is dropped before it is stored, so the remembered selection stays
    // usable for the next OpenWindow.
    if (_SlotIndex < 0 || _SlotIndex > 3) return;
    m_CurSelectedSlotIndex = _SlotIndex;
    // Selecting a slot is also what opens the making window, including the selection OpenWindow
    // makes by itself.
    if (Main::m_EquipMakingWindow) Main::m_EquipMakingWindow->OpenWindow(m_ArmyType, _SlotIndex);
    for (int i = 0; i < 4; ++i)
        if (m_EquipSlots[i] && m_EquipSlots[i]->m_SelectFrameObj) m_EquipSlots[i]->m_SelectFrameObj->SetActive(i == _SlotIndex);
}

void EquipSlotWindow::ShowChar(ArmyType _ArmyType) {
    // Done before the hero lookup, so it also happens when the class has no hero and the method
    // returns early.
    Vesk_IDManager::ClearSubObj(m_InGUICharSortingController);
    CharacterManager* heroes = Main::m_CharacterManager;
    CharacterManager::Record hero = heroes ? heroes->GetArmyTypeCharInMyChars(static_cast<int>(_ArmyType)) : nullptr;
    if (!hero) return;
    if (hero->pCHT) HeroCardParts::ShowModel(m_InGUICharSortingController, hero->pCHT->m_ModelName);
    DrawHeroLines(*hero);
}

// Joins the lines of the slots into one label and writes each slot's effect into a label of its
// own. A slot with option value 0 is left out of both.
void EquipSlotWindow::DrawHeroLines(const CharInvenData& hero) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (m_EquipBonusLabel && tables) {
        const int language = CommonFuctions::SelectedLanguageIndex();
        std::string lines;
        for (int i = 0; i < 4; ++i) {
            const int value = hero.m_BuffValue[static_cast<std::size_t>(i)];
            if (value == 0) continue;
            MaterialMixTable* top = tables->Find_PartMaxMIX_Table(true, 0, static_cast<int>(m_ArmyType), i);
            // A slot without an owned step has no rebirth count and no effect to show.
            if (top == nullptr) continue;
            const int buffPosition = CommonFuctions::GetArmyTypeBuffIndex(static_cast<int>(m_ArmyType), i);
            // The position is checked against the table size and the entry itself against being
            // empty. Without a buff row slotBuff is null, and the line merely starts without its
            // leading text.
            const BuffTable* slotBuff = buffPosition >= 0 && static_cast<std::size_t>(buffPosition) < tables->m_BUF.size() &&
                                                tables->m_BUF[static_cast<std::size_t>(buffPosition)]
                                            ? &*tables->m_BUF[static_cast<std::size_t>(buffPosition)]
                                            : nullptr;
            // The row's text is itself the format pattern; its colour is exchanged first, then the
            // value is filled in.
            if (slotBuff) lines += text::Format(ReplaceColour(slotBuff->m_MiniShow, LineColour(value)), value);
            const int rebirths = EquipOwnership::RebirthCount(top);
            lines += text::Format("{0}[22ff22]+{1}%", value, rebirths);
            if (m_BuffValueLabel[i] && !top->m_BuffInfo.empty()) {
                if (const BuffTable* effect = tables->Find_BUF_Table(top->m_BuffInfo[0].m_BuffIndex)) {
                    // Option value and rebirths are added first, then scaled as a percentage: 120
                    // with 3 rebirths and an effect value of 50 gives 123 * 0.5 = 61.5. The sum is
                    // formed in 64 bits, so it cannot overflow before it becomes a float.
                    const float amount = static_cast<float>(std::int64_t{value} + rebirths) * (top->m_BuffInfo[0].m_EffectValue / 100.0f);
                    m_BuffValueLabel[i]->SetText(text::Format("-{0}", text::Format(InLanguage(effect->m_BuffDisplayText, language), amount)));
                }
            }
            if (i != 3) lines += "\n";
        }
        m_EquipBonusLabel->SetText(lines);
    }
    // Stands outside the block above, so the grade is drawn even when the label or the tables are
    // missing.
    if (m_GradeSprite)
        m_GradeSprite->SetSpriteName(CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade(hero)));
}

}  // namespace game
