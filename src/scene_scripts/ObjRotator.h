#pragma once
// Turns its object steadily about an axis of its own frame, m_speed degrees a second.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class ObjRotator : public engine::Component {
public:
    engine::Vector3 m_rotationAxis{0, 1, 0};
    float m_speed = 25;

    // The Euler angles (degrees) after turning `euler` by `degrees` about the
    // local axis `axis`.
    static engine::Vector3 RotateAboutLocalAxis(const engine::Vector3& euler, const engine::Vector3& axis,
                                                float degrees);

    void Update() override;
};

}  // namespace game
