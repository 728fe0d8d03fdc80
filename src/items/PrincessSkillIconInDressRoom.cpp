/*
 * Builds and fills a skill icon with its effect text. ShowSkill switches the object on or off by
 * index, then hands the table row it finds to SetData, which draws it.
 */
#include "items/PrincessSkillIconInDressRoom.h"

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "ui/CommonFuctions.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

PrincessSkillIconInDressRoom* PrincessSkillIconInDressRoom::Build(engine::SceneObject& iconObject) {
    PrincessSkillIconInDressRoom* icon = iconObject.AddComponent<PrincessSkillIconInDressRoom>();
    icon->m_SkillIconSprite = iconObject.CreateChild("SkillIcon")->AddComponent<widgets::Sprite>();
    icon->m_SkillEffectLabel = iconObject.CreateChild("SkillEffect")->AddComponent<widgets::Label>();
    return icon;
}

void PrincessSkillIconInDressRoom::ShowSkill(PrincessSkillIconInDressRoom* icon, int skillIndex) {
    if (icon == nullptr) return;
    // Set before the lookup: an index without a row leaves the icon visible with whatever it drew
    // last.
    icon->gameObject().SetActive(skillIndex != -1);
    if (skillIndex == -1) return;
    if (PrincessSkillTable* row = Main::m_GameTableManager ? Main::m_GameTableManager->Find_PST_Table(skillIndex) : nullptr)
        icon->SetData(row);
}

void PrincessSkillIconInDressRoom::SetData(PrincessSkillTable* _pPST) {
    m_pPST = _pPST;
    // A null row is remembered but leaves the drawn icon and text untouched.
    if (_pPST == nullptr) return;
    if (m_SkillIconSprite) m_SkillIconSprite->SetSpriteName(_pPST->m_SkillIconFileName);
    // In the explanation pattern {0} takes the skill time and {1} the skill value, so translations
    // can order them freely.
    if (m_SkillEffectLabel)
        m_SkillEffectLabel->SetText(text::Format(InLanguage(_pPST->m_Explain, CommonFuctions::SelectedLanguageIndex()),
                                                 _pPST->m_SkillTime, _pPST->m_SkillValue));
}

}  // namespace game
