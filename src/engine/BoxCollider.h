#pragma once
// A box collider: an axis-aligned box around its object's world position, offset by
// `center` and sized `size`, both scaled by the object's world scale (rotation is
// not applied).  Active colliders (enabled, object active) take part in ray casts.

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    // The box in world space.
    Bounds bounds() const;

    void Awake() override;
    ~BoxCollider() override;

private:
    bool m_registered = false;
};

}  // namespace engine
