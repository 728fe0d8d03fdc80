/*
 * Shows as many star objects as the grade and moves the row to match; until m_Stars is filled,
 * which Build does, SetStar only moves the row.
 */
#include "heroes/CharStarController.h"

#include <string>

#include "engine/SceneObject.h"

namespace game {

void CharStarController::SetStar(int n) {
    for (std::size_t i = 0; i < m_Stars.size(); ++i) {
        if (m_Stars[i] != nullptr) m_Stars[i]->SetActive(n >= static_cast<int>(i) + 1);
    }
    engine::Transform& transform = gameObject().transform();
    // Working on a copy keeps y and z. Grade 3 at scale 1 gives x = (3 - 1) * 25 = 50, grade 1
    // gives 0.
    engine::Vector3 position = transform.localPosition;
    // In float: a grade read from an answer may be any int, INT_MIN included.
    position.x = (static_cast<float>(n) - 1.0f) * kStarSpacing * transform.localScale.x;
    transform.localPosition = position;
}

CharStarController* CharStarController::Build(engine::SceneObject& object) {
    auto* stars = object.AddComponent<CharStarController>();
    for (int i = 0; i < kStarCount; ++i) stars->m_Stars.push_back(object.CreateChild("Star" + std::to_string(i)));
    return stars;
}

}  // namespace game
