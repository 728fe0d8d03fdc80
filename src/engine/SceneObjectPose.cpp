#include "engine/SceneObjectPose.h"

#include <bit>

namespace engine {

namespace {

static_assert(sizeof(Transform) == 9 * sizeof(float), "a transform is compared by its bytes");

// Whether undoing the transform leaves every point as it is: x - (+0) is x for
// every x (a -0 would turn -0 into +0), a zero rotation turns nothing and a
// unit scale divides by nothing (SceneObject::InverseTransformPoint's steps).
bool PlacesPoints(const Transform& t) {
    const Vector3& p = t.localPosition;
    const bool atPlusZero = std::bit_cast<std::uint32_t>(p.x) == 0 && std::bit_cast<std::uint32_t>(p.y) == 0 &&
                            std::bit_cast<std::uint32_t>(p.z) == 0;
    return !atPlusZero || !IsZeroRotation(t.localEulerAngles) || t.localScale != Vector3::One();
}

}  // namespace

bool SceneObjectPose::WorkOut(const SceneObject& object) {
    m_depth = 0;
    m_turning.count = 0;
    m_placing.count = 0;
    // The object's world position is its local position carried up through
    // each parent level, worked out on the same walk.
    Vector3 position;
    std::size_t depth = 0;
    for (const SceneObject* o = &object; o != nullptr; o = o->parent(), ++depth) {
        if (depth == kMaxDepth) return false;
        const Transform& t = o->transform();
        Level& level = m_levels[depth];
        level.transform = t;
        if (!IsZeroRotation(t.localEulerAngles)) {
            level.turn = ForwardEulerTurns::Of(t.localEulerAngles);
            level.turnBack = InverseEulerTurns::Of(t.localEulerAngles);
            m_turning.levels[m_turning.count++] = static_cast<std::uint8_t>(depth);
        }
        if (PlacesPoints(t)) m_placing.levels[m_placing.count++] = static_cast<std::uint8_t>(depth);
        position = depth == 0 ? t.localPosition : CarriedUp(level, position);
    }
    m_depth = depth;
    m_worldPosition = position;
    return true;
}

}  // namespace engine
