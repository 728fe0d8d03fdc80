/*
 * Builds and fills the card of one opponent. Build sets the pointers to the card's parts that Draw
 * and ShowModel use, so it has to run first. Draw takes rating and name from the user record, and
 * level and stars from the master hero. The model is not part of Draw: the caller passes a name,
 * such as the one from ModelNameOf, to ShowModel.
 */
#include "raids/ArenaCardView.h"

#include "core/TypedText.h"
#include "core/LobbyFeatureWindows.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/HeroRows.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "heroes/HeroCardParts.h"
#include "heroes/CharCardWindow.h"
#include "social/ClanRowParts.h"
#include "text/Format.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"

namespace game {

void ArenaCardView::Build(engine::SceneObject& card, const char* attackHandler) {
    m_BattleRatingLabel = ClanRowParts::Label(card, "BattleRatingLabel");
    m_LevelLabel = ClanRowParts::Label(card, "LevelLabel");
    m_CharNameLabel = ClanRowParts::Label(card, "CharNameLabel");
    m_UpgradeCntLabel = ClanRowParts::Label(card, "UpgradeCntLabel");
    m_CharStarController = card.CreateChild("CharStarController")->AddComponent<CharStarController>();
    m_ShowRoot = card.CreateChild("ShowRoot");
    m_HideRoot = card.CreateChild("HideRoot");
    m_ChangeBtn = ClanRowParts::Button(card, card, "ChangeBtn", attackHandler);
    m_ModelHolder = card.CreateChild("ModelHolder");
}

void ArenaCardView::Draw(const engine::Component&, const FriendData& user, const CharInvenData& master) {
    widgets::Label::SetTextOf(m_LevelLabel, text::Format("Lv.{0}", CharacterManager::GetLevel(master.m_CurExp)));
    widgets::Label::SetTextOf(m_BattleRatingLabel, text::Format("BP.{0}", user.m_MaxBattleRating));
    // The name is user text, so it goes through EscapeMarkup, unlike the numbers formatted above.
    widgets::Label::SetTextOf(m_CharNameLabel, TypedText::EscapeMarkup(user.m_UserName));
    if (m_CharStarController != nullptr) m_CharStarController->SetStar(master.m_CurGrade);
    ClanRowParts::SetShown(m_ShowRoot, true);
    ClanRowParts::SetShown(m_HideRoot, false);
    // Each Draw blanks this label, so a mode that shows a text here has to set it after Draw.
    widgets::Label::SetTextOf(m_UpgradeCntLabel, "");
}

void ArenaCardView::ShowModel(const std::string& modelName) {
    HeroCardParts::ShowModel(m_ModelHolder, modelName);
}

std::string ArenaCardView::ModelNameOf(const CharInvenData& hero) {
    return hero.pCHT != nullptr ? hero.pCHT->m_ModelName : std::string();
}

void ArenaCardView::OpenHeroCard(const CharInvenData& master) {
    // The popup gets its own copy of the hero, so master need not outlive the call; the pCHT
    // inside still points to the same row. Without the window nothing opens.
    if (Main::m_CharCardWindow != nullptr)
        Main::m_CharCardWindow->OpenWindow(std::make_shared<CharInvenData>(master), false, false);
}

}  // namespace game
