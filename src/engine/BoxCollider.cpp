#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace engine {

void BoxCollider::Awake() {
    runtime().physics().Register(this);
    m_registered = true;
}

BoxCollider::~BoxCollider() {
    if (m_registered) runtime().physics().Unregister(this);
}

Bounds BoxCollider::bounds() const {
    const SceneObject& object = gameObject();
    Vector3 scale = object.lossyScale();
    Vector3 absScale{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    return {object.worldPosition() + Vector3::Scale(center, scale), Vector3::Scale(size, absScale)};
}

}  // namespace engine
