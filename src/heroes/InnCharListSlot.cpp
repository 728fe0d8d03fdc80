/*
 * Draws one hero record into a list slot and passes a tap on it to the window the slot's list
 * belongs to. SetData stores the record and redraws through UpdateWindow, which either switches to
 * the hidden look or fills the widgets from the hero and its table row. Drawing and tapping both
 * depend on the open type, so it has to be set before SetData for the first picture to be right.
 */
#include "heroes/InnCharListSlot.h"

#include <cstdint>

#include "core/LobbyCharSlot.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "engine/SceneObject.h"
#include "heroes/CharCardWindow.h"
#include "heroes/CharDefaultGradeUpWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharStarController.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

// The slot shares the hero with whoever passed it, so a later change to that hero shows only after
// UpdateWindow runs again. A null record is valid and gives the empty look.
void InnCharListSlot::SetData(Record record) {
    m_pCharInvenData = std::move(record);
    UpdateWindow();
}

// Build hangs the grade frame outside ShowRoot, so the frame stays visible here and an empty slot
// has to reset it by hand. With emptyFrame false it keeps the sprite it had.
void InnCharListSlot::ShowHidden(bool emptyFrame) {
    if (m_ShowRoot) m_ShowRoot->SetActive(false);
    if (m_HideRoot) m_HideRoot->SetActive(true);
    if (emptyFrame && m_GradeBG) m_GradeBG->SetSpriteName(LobbyCharSlot::kEmptyGradeFrame);
}

void InnCharListSlot::UpdateWindow() {
    CharInvenData* hero = m_pCharInvenData.get();
    const bool collection = m_InnCharListSlotOpenType == InnCharListSlotOpenType::Collection;
    // A hero without its table row counts as empty too, since the drawing below dereferences the
    // row.
    if (hero == nullptr || hero->pCHT == nullptr) {
        ShowHidden(true);
        return;
    }
    const CharTable& row = *hero->pCHT;
    if (collection && row.m_InAlbum == 0) {
        ShowHidden(false);
        return;
    }
    if (m_GradeBG) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", hero->m_CurGrade));
    if (const char* icon = LobbyCharSlot::ArmyTypeIconName(row.m_ArmyType); icon != nullptr && m_ArmyTypeIcon)
        m_ArmyTypeIcon->SetSpriteName(icon);
    if (m_LevelLabel) m_LevelLabel->SetText(text::Format("{0}", CharacterManager::GetLevel(hero->m_CurExp)));
    if (m_CharSprite) m_CharSprite->SetSpriteName(row.m_FaceSpriteName);
    const std::string& name = InLanguage(row.m_CharName, CommonFuctions::SelectedLanguageIndex());
    if (m_CharNameLabel) m_CharNameLabel->SetText(name);
    if (m_CharStarController) m_CharStarController->SetStar(hero->m_CurGrade);
    if (m_ShowRoot) m_ShowRoot->SetActive(true);
    if (m_HideRoot) m_HideRoot->SetActive(false);
    // The in-party mark is switched only in Inven lists, and goes off there when no character
    // manager exists.
    if (m_InnCharListSlotOpenType == InnCharListSlotOpenType::Inven && m_UseMarkObj) {
        const CharacterManager* heroes = Main::m_CharacterManager;
        m_UseMarkObj->SetActive(heroes != nullptr && heroes->isExistSelectedChar(hero->m_UniqueIndex));
    }
    // Shows the stars gained over the row's default: grade 5 with a default of 3 gives "(+2)". At
    // or below the default the text is cleared, so a reused slot does not keep the last hero's
    // number. The 64-bit subtraction cannot overflow.
    if (m_UpgradeCntLabel) {
        const std::int64_t above = static_cast<std::int64_t>(hero->m_CurGrade) - row.m_DefaultGrade;
        m_UpgradeCntLabel->SetText(above > 0 ? text::Format("(+{0})", above) : std::string());
    }
    if (m_BattlePointLabel) m_BattlePointLabel->SetText(text::Format("BP {0}", hero->m_CurBP));
    // Has to follow the level text above, because the collection shows the hero's name in that
    // same label instead.
    if (collection && m_LevelLabel) m_LevelLabel->SetText(name);
    if (m_GradeSprite)
        m_GradeSprite->SetSpriteName(CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade(*hero)));
    if (m_isLockObj) m_isLockObj->SetActive(hero->m_isLock == 1);
    // Build leaves m_MatchSprite null, so this part is skipped for slots made there. An unknown
    // match index leaves the sprite as it was.
    if (m_MatchSprite && Main::m_GameTableManager) {
        if (const MatchTable* match = Main::m_GameTableManager->Find_MAT_Table(row.m_iMatchIndex))
            m_MatchSprite->SetSpriteName(match->m_FileName);
    }
}

// The focus marker is handed over rather than switched on here, because the inn first has to clear
// the markers of the other slots.
void InnCharListSlot::ClickInInn() {
    if (INNWindowManager* inn = Main::m_INNWindowManager) inn->ChooseFromSlot(m_pCharInvenData, m_FocusObj);
}

// Candidate list types offer the hero to their window with AddResourceChar, and the matching
// resource types take it back with RemoveResourceChar. Each window pointer is tested first, so a
// tap does nothing while that window is absent.
void InnCharListSlot::ClickChar() {
    const Record& hero = m_pCharInvenData;
    using Type = InnCharListSlotOpenType;
    switch (m_InnCharListSlotOpenType) {
        case Type::SelectedCharSlot:
        case Type::Inven: ClickInInn(); return;
        // The button sits on the slot object itself, not under ShowRoot, so a hidden collection
        // slot can still receive a tap; the album test here ignores it.
        case Type::Collection:
            if (hero && hero->pCHT && hero->pCHT->m_InAlbum >= 1 && Main::m_CharCardWindow)
                Main::m_CharCardWindow->OpenWindow(hero, false, true);
            return;
        case Type::Lobby:
            if (Main::m_CharCardWindow) Main::m_CharCardWindow->OpenWindow(hero, false, false);
            return;
        case Type::EnchantResourceList:
            if (Main::m_CharEnchantWindow) Main::m_CharEnchantWindow->AddResourceChar(hero);
            return;
        case Type::EnchantResource:
            if (Main::m_CharEnchantWindow) Main::m_CharEnchantWindow->RemoveResourceChar(hero);
            return;
        case Type::UpGradeResourceList:
            if (Main::m_CharUpGradeWindow) Main::m_CharUpGradeWindow->AddResourceChar(hero);
            return;
        case Type::UpgradeResource:
            if (Main::m_CharUpGradeWindow) Main::m_CharUpGradeWindow->RemoveResourceChar(hero);
            return;
        case Type::SellHero:
            if (Main::m_SellCharWindow) Main::m_SellCharWindow->RemoveResourceChar(hero);
            return;
        case Type::SellHeroList:
            if (Main::m_SellCharWindow) Main::m_SellCharWindow->AddResourceChar(hero);
            return;
        case Type::EnchantOptionResourcesList:
            if (Main::m_EnchantOptionWindow) Main::m_EnchantOptionWindow->AddResourceChar(hero);
            return;
        case Type::EnchantOptionResources:
            if (Main::m_EnchantOptionWindow) Main::m_EnchantOptionWindow->RemoveResourceChar(hero);
            return;
        case Type::DefaultGradeUpList:
            if (Main::m_CharDefaultGradeUpWindow) Main::m_CharDefaultGradeUpWindow->AddResourceChar(hero);
            return;
        case Type::DefaultGradeUpresources:
            if (Main::m_CharDefaultGradeUpWindow) Main::m_CharDefaultGradeUpWindow->RemoveResourceChar(hero);
            return;
        case Type::EnchantEquipCharResourcesList:
            if (Main::m_EquipEnchantWindow) Main::m_EquipEnchantWindow->AddResourceChar(hero);
            return;
        case Type::EnchantEquipCharResources:
            if (Main::m_EquipEnchantWindow) Main::m_EquipEnchantWindow->RemoveResourceChar(hero);
            return;
        default: return;  // other players' heroes and unknown types
    }
}

InnCharListSlot* InnCharListSlot::Build(engine::SceneObject& object) {
    auto* slot = object.AddComponent<InnCharListSlot>();
    object.AddComponent<widgets::Button>();
    // The tap reaches the slot by method name, so this string must match the entry in GC_MESSAGES.
    object.AddComponent<widgets::ClickMessageSender>(&object, "ClickChar");
    slot->m_GradeBG = object.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    engine::SceneObject* show = object.CreateChild("ShowRoot");
    slot->m_ShowRoot = show;
    slot->m_HideRoot = object.CreateChild("HideRoot");
    slot->m_LevelLabel = show->CreateChild("LevelLabel")->AddComponent<widgets::Label>();
    slot->m_CharSprite = show->CreateChild("CharSprite")->AddComponent<widgets::Sprite>();
    slot->m_CharNameLabel = show->CreateChild("NameLabel")->AddComponent<widgets::Label>();
    slot->m_CharStarController = CharStarController::Build(*show->CreateChild("Stars"));
    slot->m_UpgradeCntLabel = show->CreateChild("UpgradeCnt")->AddComponent<widgets::Label>();
    slot->m_BattlePointLabel = show->CreateChild("BattlePoint")->AddComponent<widgets::Label>();
    slot->m_ArmyTypeIcon = show->CreateChild("ArmyType")->AddComponent<widgets::Sprite>();
    slot->m_GradeSprite = show->CreateChild("BuffGrade")->AddComponent<widgets::Sprite>();
    slot->m_UseMarkObj = show->CreateChild("UseMark");
    slot->m_isLockObj = show->CreateChild("LockMark");
    slot->m_FocusObj = object.CreateChild("Focus");
    slot->m_FocusObj->SetActive(false);
    return slot;
}

}  // namespace game
