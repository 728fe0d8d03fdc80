#pragma once
// The star row of hero, equipment, rune, dress, material and list slots: one
// object per star, shown up to the grade, the row shifted so that it stays
// centred on its slot.

#include <vector>

#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class CharStarController : public engine::Component {
public:
    static constexpr int kStarCount = 7;
    static constexpr float kStarSpacing = 25.0f;

    std::vector<engine::SceneObject*> m_Stars;  // in row order

    // Star i shows when n >= i + 1; the row's x becomes (n - 1) * 25 * scale x.
    void SetStar(int n);

    // Builds a row of seven stars on the object.
    static CharStarController* Build(engine::SceneObject& object);
};

}  // namespace game
