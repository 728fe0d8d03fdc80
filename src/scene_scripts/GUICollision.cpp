/*
 * Scales the box collider from a size kept at the first LateUpdate, so repeated growth starts from
 * the same base.
 */
#include "scene_scripts/GUICollision.h"

#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"

namespace game {

void GUICollision::GrowCollision() {
    if (auto* collider = gameObject().GetComponent<engine::BoxCollider>())
        collider->size = m_originalSize * m_scaleCollisionBy;
    m_grow = false;
}

void GUICollision::LateUpdate() {
    if (m_init) {
        if (auto* collider = gameObject().GetComponent<engine::BoxCollider>()) m_originalSize = collider->size;
        GrowCollision();
        m_init = false;
    }
    // Skipped on the first pass, as GrowCollision has already cleared m_grow.
    if (m_grow) GrowCollision();
}

}  // namespace game
