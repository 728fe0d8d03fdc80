#pragma once
// The two rank-bonus rows of a hero: what the hero row grants at option
// grade A (first row) and S (second row), "랭크 도달시 공격력 + {0}" or
// "랭크 도달시 HP + {0}", each drawn white once the hero's option grade reaches
// it and grey before.  The detail panel draws its own rank rows by the same
// rule; this widget carries the rows on its own for any view that wants them.

#include <array>
#include <memory>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}
namespace widgets {
class Label;
class Sprite;
}  // namespace widgets

namespace game {

class CharInvenData;
struct CharTable;

class CharRankBonusSlot : public engine::Component {
public:
    static constexpr int kRows = 2;
    // Option grade at which row k is reached: 6 + k (A, then S).
    static constexpr int kFirstReachedGrade = 6;

    using Sprites = std::array<widgets::Sprite*, kRows>;
    using Labels = std::array<widgets::Label*, kRows>;

    Sprites m_RankSprite{};
    Labels m_RankLabel{};

    // Writes both rows for the hero (its row and its option grade); a hero
    // without a row leaves them as they are.
    void SetData(const std::shared_ptr<CharInvenData>& hero);

    // The rows of the hero row at the option grade.  A bonus kind other than
    // 1 (attack) or 2 (HP) leaves its label's text; absent widgets are skipped.
    static void DrawRows(const CharTable& row, int optionGrade, const Sprites& sprites, const Labels& labels);

    // Builds both rows (sprite and label each) on the object.
    static CharRankBonusSlot* Build(engine::SceneObject& object);
};

}  // namespace game
