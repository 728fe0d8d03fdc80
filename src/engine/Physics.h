#pragma once
// Ray casts against the runtime's active box colliders.

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class BoxCollider;
class SceneObject;

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

struct RaycastHit {
    SceneObject* object = nullptr;
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

class Physics {
public:
    // The nearest active collider the ray meets within maxDistance, whose object's
    // layer is one of `layers` (every layer when empty).  A ray starting inside a box
    // hits it at distance 0.  A zero direction hits nothing.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      const std::vector<std::string>& layers = {}) const;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                      const std::vector<std::string>& layers = {}) const {
        return Raycast(ray.origin, ray.direction, maxDistance, layers);
    }

    // The ray against one collider alone (active or not), as Raycast measures it.
    static std::optional<RaycastHit> CastAgainst(const BoxCollider& collider, const Ray& ray, float maxDistance);

    // Called by BoxCollider.
    void Register(BoxCollider* collider);
    void Unregister(BoxCollider* collider);
    std::size_t colliderCount() const { return m_colliders.size(); }

private:
    std::vector<BoxCollider*> m_colliders;
};

}  // namespace engine
