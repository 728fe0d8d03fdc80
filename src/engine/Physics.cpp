/*
 * Measures where a ray enters the world-space boxes of colliders. Raycast filters the registered
 * colliders and keeps the nearest entry, while CastAgainst measures one given collider without
 * those filters. Both normalize the direction first, because the value EnterDistance returns is a
 * distance only for a unit direction. The list holds plain pointers, so a collider has to
 * unregister before it dies.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// Slab test: the distance along a unit direction at which the ray enters the box.
std::optional<float> EnterDistance(const Vector3& origin, const Vector3& dir, const Bounds& box) {
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const Vector3 lo = box.min(), hi = box.max();
    const float mn[3] = {lo.x, lo.y, lo.z};
    const float mx[3] = {hi.x, hi.y, hi.z};
    // Starting at 0 makes a ray that begins inside enter at 0, and rejects a box wholly behind the
    // origin, whose tFar is negative.
    float tNear = 0;
    float tFar = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, so only its origin decides, and a
        // division by zero is avoided.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return std::nullopt;
            continue;
        }
        float t1 = (mn[i] - o[i]) / d[i];
        float t2 = (mx[i] - o[i]) / d[i];
        // From x = 5 along -1, a box from 0 to 2 gives 5 and 3; swapped, the ray enters at 3 and
        // leaves at 5.
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::max(tNear, t1);
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    return tNear;
}

}  // namespace

void Physics::Register(BoxCollider* collider) {
    if (std::find(m_colliders.begin(), m_colliders.end(), collider) == m_colliders.end()) m_colliders.push_back(collider);
}

void Physics::Unregister(BoxCollider* collider) { std::erase(m_colliders, collider); }

std::optional<RaycastHit> Physics::CastAgainst(const BoxCollider& collider, const Ray& ray, float maxDistance) {
    const Vector3 dir = ray.direction.Normalized();
    // Written as a negation so that a NaN distance is turned away too.
    if (dir == Vector3{} || !(maxDistance >= 0)) return std::nullopt;
    auto t = EnterDistance(ray.origin, dir, collider.bounds());
    if (!t || *t > maxDistance) return std::nullopt;
    return RaycastHit{const_cast<SceneObject*>(&collider.gameObject()), const_cast<BoxCollider*>(&collider),
                      ray.origin + dir * *t, *t};
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           const std::vector<std::string>& layers) const {
    Vector3 dir = direction.Normalized();
    if (dir == Vector3{} || !(maxDistance >= 0)) return std::nullopt;
    std::optional<RaycastHit> best;
    for (BoxCollider* c : m_colliders) {
        if (!c->isActiveAndEnabled() || c->isBeingDestroyed()) continue;
        const SceneObject& object = c->gameObject();
        if (!layers.empty() && std::find(layers.begin(), layers.end(), object.layer()) == layers.end()) continue;
        auto t = EnterDistance(origin, dir, c->bounds());
        if (!t || *t > maxDistance) continue;
        // Strictly less, so of two boxes at the same distance the one registered first wins.
        if (!best || *t < best->distance)
            best = RaycastHit{const_cast<SceneObject*>(&object), c, origin + dir * *t, *t};
    }
    return best;
}

}  // namespace engine
