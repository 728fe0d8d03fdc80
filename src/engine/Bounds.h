#pragma once
// An axis-aligned box in world space, and the box a component's local box
// makes on its object: offset by the local centre and sized by the local size,
// both scaled by the object's world scale (rotation is not applied).

#include <cmath>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 size;
    Vector3 min() const { return center - size * 0.5f; }
    Vector3 max() const { return center + size * 0.5f; }
    Vector3 extents() const { return size * 0.5f; }

    static Bounds OfLocalBox(const SceneObject& object, const Vector3& localCenter, const Vector3& localSize) {
        const Vector3 scale = object.lossyScale();
        const Vector3 absScale{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
        return {object.worldPosition() + Vector3::Scale(localCenter, scale), Vector3::Scale(localSize, absScale)};
    }
};

}  // namespace engine
