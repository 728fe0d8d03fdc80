#pragma once
// Enlarges its object's box collider (a touch target) by a factor, once, from
// the collider's size on the first late update; raising m_grow re-applies
// the factor to the kept size (it never compounds).

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class GUICollision : public engine::Component {
public:
    bool m_init = true;
    float m_scaleCollisionBy = 1;
    bool m_grow = true;
    engine::Vector3 m_originalSize;

    // Sizes the box collider (when there is one) to m_originalSize * factor; clears m_grow.
    void GrowCollision();

    void LateUpdate() override;
};

}  // namespace game
