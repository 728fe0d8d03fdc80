/*
 * Enters the collider in the runtime's physics at Awake and removes it on destruction.
 */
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
    // A collider that never awoke was never registered.
    if (m_registered) runtime().physics().Unregister(this);
}

Bounds BoxCollider::bounds() const { return Bounds::OfLocalBox(gameObject(), center, size); }

}  // namespace engine
