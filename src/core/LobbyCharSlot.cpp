/*
 * Draws one hero record as a card and passes its taps on to other windows. SetData stores the
 * record and UpdateWindow redraws everything from it, ending in either the empty look or the
 * filled look with a new 3D model. Model and balloon handling come from the base class. The open
 * type decides what a tap does and whether the in-party mark is refreshed, so it should be set
 * before the record.
 */
#include "core/LobbyCharSlot.h"

#include "core/LobbyFeatureWindows.h"
#include "core/Main.h"
#include "data/ArmyType.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Button.h"
#include "widgets/ClickMessageSender.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void LobbyCharSlot::SetData(Record record) {
    // Done before the record changes, so a line spoken by the former hero does not stay up beside
    // the new one.
    HideTalk();
    m_pCharInvenData = std::move(record);
    UpdateWindow();
}

void LobbyCharSlot::ShowEmpty() {
    RemoveModel();
    // The two roots are switched as a pair, here and in UpdateWindow, so that one look shows at a
    // time.
    if (m_ShowRoot != nullptr) m_ShowRoot->SetActive(false);
    if (m_HideRoot != nullptr) m_HideRoot->SetActive(true);
    if (m_GradeBG != nullptr) m_GradeBG->SetSpriteName(kEmptyGradeFrame);
    if (m_EnchantOptionLabel != nullptr) m_EnchantOptionLabel->SetText("");
}

const char* LobbyCharSlot::ArmyTypeIconName(int armyType) {
    switch (static_cast<ArmyType>(armyType)) {
        case ArmyType::Knight: return "card_job_knight";
        case ArmyType::Archer: return "card_job_archer";
        case ArmyType::Magician: return "card_job_wizard";
        case ArmyType::Healer: return "card_job_healer";
        // A prince has no icon of his own and shares the knight's.
        case ArmyType::Prince: return "card_job_knight";
    }
    return nullptr;
}

void LobbyCharSlot::UpdateWindow() {
    CharInvenData* hero = m_pCharInvenData.get();
    // A record without its table row counts as empty too, because face, name, class and model all
    // come from that row.
    if (hero == nullptr || hero->pCHT == nullptr) {
        ShowEmpty();
        return;
    }
    const CharTable& row = *hero->pCHT;
    // The grade is part of the sprite name: grade 3 gives "box_3grade".
    if (m_GradeBG != nullptr) m_GradeBG->SetSpriteName(text::Format("box_{0}grade", hero->m_CurGrade));
    // For a class outside the known ones the icon is not touched, so a reused card keeps the icon
    // of the hero before.
    if (const char* icon = ArmyTypeIconName(row.m_ArmyType); icon != nullptr && m_ArmyTypeIcon != nullptr)
        m_ArmyTypeIcon->SetSpriteName(icon);
    if (m_LevelLabel != nullptr)
        m_LevelLabel->SetText(text::Format("Lv.{0}", CharacterManager::GetLevel(hero->m_CurExp)));
    if (m_CharSprite != nullptr) m_CharSprite->SetSpriteName(row.m_FaceSpriteName);
    const int language = CommonFuctions::SelectedLanguageIndex();
    if (m_CharNameLabel != nullptr) m_CharNameLabel->SetText(InLanguage(row.m_CharName, language));
    if (m_CharStarController != nullptr) m_CharStarController->SetStar(hero->m_CurGrade);
    if (m_ShowRoot != nullptr) m_ShowRoot->SetActive(true);
    if (m_HideRoot != nullptr) m_HideRoot->SetActive(false);
    // With any other open type the mark keeps its last state. A card switched to Inven after
    // SetData therefore needs another UpdateWindow before the mark tells whether this hero is in
    // the party.
    if (m_InnCharListSlotOpenType == InnCharListSlotOpenType::Inven && m_UseMarkObj != nullptr) {
        const CharacterManager* heroes = Main::m_CharacterManager;
        m_UseMarkObj->SetActive(heroes != nullptr && heroes->isExistSelectedChar(hero->m_UniqueIndex));
    }
    if (m_UpgradeCntLabel != nullptr) m_UpgradeCntLabel->SetText("");
    if (m_EnchantOptionLabel != nullptr)
        m_EnchantOptionLabel->SetText(
            text::Format("{0:N0}", CharacterManager::GetBattlePoint(*hero, BattlePointType::Cur)));
    SetCharImage();
    GameTableManager* tables = Main::m_GameTableManager;
    if (m_MatchSprite != nullptr && tables != nullptr) {
        // A hero whose match index has no row leaves the sprite as it was.
        if (const MatchTable* match = tables->Find_MAT_Table(row.m_iMatchIndex))
            m_MatchSprite->SetSpriteName(match->m_FileName);
    }
    if (m_GradeSprite != nullptr)
        m_GradeSprite->SetSpriteName(CharacterManager::GetBuffGradeFileName(CharacterManager::GetBuffGrade(*hero)));
}

void LobbyCharSlot::SetCharImage() {
    if (m_CharImageRoot == nullptr) return;
    // The old model goes first, so repeated redraws do not stack models under the root. Each
    // UpdateWindow comes through here and builds the model anew, even for an unchanged hero.
    RemoveModel();
    const CharInvenData* hero = m_pCharInvenData.get();
    if (hero == nullptr || hero->pCHT == nullptr) return;
    engine::Resources& resources = runtime().resources();
    engine::SceneObject* model = resources.Instantiate(hero->pCHT->m_ModelName);
    // If the fallback cannot be loaded either, the card stays filled but without a model.
    if (model == nullptr) model = resources.Instantiate(kFallbackModelName);
    if (model == nullptr) return;
    AttachModel(*model, m_isLobby_Layer ? kLobbyLayer : kUILayer);
}

void LobbyCharSlot::ClickChar() {
    switch (m_InnCharListSlotOpenType) {
        case InnCharListSlotOpenType::Lobby:
            if (Main::m_CharCardWindow != nullptr) Main::m_CharCardWindow->OpenWindow(m_pCharInvenData, false, false);
            return;
        case InnCharListSlotOpenType::SelectedCharSlot:
            if (Main::m_INNWindowManager != nullptr) Main::m_INNWindowManager->ChooseFromSlot(m_pCharInvenData, m_FocusObj);
            return;
        // The list types such as Inven or SellHero have no tap action on this card.
        default:
            return;
    }
}

// Hands over the card itself, not its hero, so the inn can tell which slot is meant.
void LobbyCharSlot::ClickChangeBtn() { if (Main::m_INNWindowManager != nullptr) Main::m_INNWindowManager->ClickChangeCharBtn(this); }

LobbyCharSlot* LobbyCharSlot::BuildWidgets(engine::SceneObject& cardObject, bool lobbyCard) {
    auto* card = cardObject.AddComponent<LobbyCharSlot>();
    // The layer choice is kept in the component because SetCharImage needs it for each model it
    // attaches later. The open type and slot index are not set here and keep their defaults,
    // SelectedCharSlot and 0, until the caller changes them.
    card->m_isLobby_Layer = lobbyCard;
    cardObject.AddComponent<widgets::Button>();
    // Messages are found by name, so this text must match the entry in GC_MESSAGES.
    cardObject.AddComponent<widgets::ClickMessageSender>(&cardObject, "ClickChar");

    card->m_GradeBG = cardObject.CreateChild("GradeBG")->AddComponent<widgets::Sprite>();
    card->m_GradeBG->SetSpriteName(kEmptyGradeFrame);
    engine::SceneObject* show = cardObject.CreateChild("ShowRoot");
    card->m_ShowRoot = show;
    card->m_LevelLabel = show->CreateChild("LevelLabel")->AddComponent<widgets::Label>();
    card->m_CharSprite = show->CreateChild("CharSprite")->AddComponent<widgets::Sprite>();
    card->m_CharNameLabel = show->CreateChild("NameLabel")->AddComponent<widgets::Label>();
    card->m_CharStarController = show->CreateChild("Stars")->AddComponent<CharStarController>();
    card->m_ArmyTypeIcon = show->CreateChild("ArmyTypeIcon")->AddComponent<widgets::Sprite>();
    card->m_UpgradeCntLabel = show->CreateChild("UpgradeCntLabel")->AddComponent<widgets::Label>();
    card->m_BattlePointLabel = show->CreateChild("BattlePointLabel")->AddComponent<widgets::Label>();
    card->m_EnchantOptionLabel = show->CreateChild("EnchantOptionLabel")->AddComponent<widgets::Label>();
    card->m_MatchSprite = show->CreateChild("MatchSprite")->AddComponent<widgets::Sprite>();
    card->m_GradeSprite = show->CreateChild("GradeSprite")->AddComponent<widgets::Sprite>();
    card->m_UseMarkObj = show->CreateChild("UseMark");
    card->m_UseMarkObj->SetActive(false);
    // A new card starts with the empty look: the filled root is off while HideRoot, created next,
    // is left on.
    show->SetActive(false);
    card->m_HideRoot = cardObject.CreateChild("HideRoot");

    card->m_FocusObj = cardObject.CreateChild("Focus");
    card->m_FocusObj->SetActive(false);
    engine::SceneObject* change = cardObject.CreateChild("ChangeBtn");
    card->m_ChangeBtn = change->AddComponent<widgets::Button>();
    // The target is the card object, not the button's own, because the component that handles the
    // message sits on the card.
    change->AddComponent<widgets::ClickMessageSender>(&cardObject, "ClickChangeBtn");
    card->m_ChangeBtnLabel = change->CreateChild("Label")->AddComponent<widgets::Label>();
    change->SetActive(false);

    card->m_CharImageRoot = cardObject.CreateChild("CharImageRoot");
    card->m_CharImageRoot->SetLayer(lobbyCard ? kLobbyLayer : kUILayer);
    card->TalkObj = cardObject.CreateChild("Talk");
    card->TalkBalloonSprite = card->TalkObj->AddComponent<widgets::Sprite>();
    card->TalkLabel = card->TalkObj->CreateChild("TalkLabel")->AddComponent<widgets::Label>();
    card->TalkLabel->Reserve(LobbyTalkingModel::kTalkTextRoom);
    card->TalkObj->SetActive(false);
    return card;
}

}  // namespace game
