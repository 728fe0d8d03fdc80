/*
 * Turns a hero row's rank bonuses into text and colour on two label-and-sprite pairs. Build
 * creates the widgets and keeps their pointers in the component, SetData picks out the hero's row
 * and option grade, and DrawRows does the drawing from its arguments alone, so it works on widgets
 * held elsewhere too.
 */
#include "heroes/CharRankBonusSlot.h"

#include <string>

#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/HeroRows.h"
#include "engine/SceneObject.h"
#include "text/Format.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game {

void CharRankBonusSlot::SetData(const std::shared_ptr<CharInvenData>& hero) {
    if (!hero || hero->pCHT == nullptr) return;
    DrawRows(*hero->pCHT, CharacterManager::GetBuffGrade(*hero), m_RankSprite, m_RankLabel);
}

void CharRankBonusSlot::DrawRows(const CharTable& row, int optionGrade, const Sprites& sprites, const Labels& labels) {
    const engine::Color grey(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f);
    for (std::size_t k = 0; k < kRows; ++k) {
        const int kind = row.m_RankBuffIndex[k];
        if (labels[k] && kind == 1) labels[k]->SetText(text::Format("랭크 도달시 공격력 + {0}", row.m_RankBuffValue[k]));
        if (labels[k] && kind == 2) labels[k]->SetText(text::Format("랭크 도달시 HP + {0}", row.m_RankBuffValue[k]));
        // Row 0 needs grade 6 and row 1 grade 7: at grade 6 the first is white and the second
        // grey, at 7 both are white.
        const bool reached = optionGrade >= static_cast<int>(k) + kFirstReachedGrade;
        const engine::Color colour = reached ? engine::Color::White() : grey;
        if (labels[k]) labels[k]->SetColor(colour);
        if (sprites[k]) sprites[k]->SetColor(colour);
    }
}

CharRankBonusSlot* CharRankBonusSlot::Build(engine::SceneObject& object) {
    auto* slot = object.AddComponent<CharRankBonusSlot>();
    for (std::size_t k = 0; k < kRows; ++k) {
        slot->m_RankSprite[k] = object.CreateChild("RankSprite" + std::to_string(k))->AddComponent<widgets::Sprite>();
        slot->m_RankLabel[k] = object.CreateChild("RankLabel" + std::to_string(k))->AddComponent<widgets::Label>();
    }
    return slot;
}

}  // namespace game
