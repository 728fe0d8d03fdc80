/*
 * Moves a cloud vertically and, past either limit, sets it exactly on the opposite one, dropping
 * any overshoot.
 */
#include "ui/CloudSlot.h"

#include "engine/SceneObject.h"

namespace game {

void CloudSlot::AddFloorMovement(float _Movement) {
    engine::Vector3& position = gameObject().transform().localPosition;
    float y = position.y + m_fCloudDepth * _Movement;
    if (y > kTop) y = kBottom;
    if (y < kBottom) y = kTop;
    position.y = y;
}

}  // namespace game
