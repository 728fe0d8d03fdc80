#pragma once
// An object's place in the world kept between calls, for code that maps many
// points through the same object: a camera seeing every unit, bars placed
// under the same panel every frame.  The pose is worked out from the chain of
// transforms (the object's and its parents' up to the scene root) and kept
// with a copy of them; Follow works it out anew unless every transform of the
// object's chain, as it stands now, equals its copy bit for bit, so a kept pose
// cannot go stale.  Its answers are the object's own (SceneObject's transform
// queries), bit for bit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {

class SceneObjectPose {
public:
    // Chains of up to this many objects are kept; a deeper one is not.
    static constexpr std::size_t kMaxDepth = 12;

    // Brings the pose up to the object's chain; false when the chain is too
    // deep to keep (the object is then to be asked itself).
    bool Follow(const SceneObject& object) { return Matches(object) || WorkOut(object); }

    // As SceneObject's, for the object last followed.
    Vector3 worldPosition() const { return m_worldPosition; }
    // (Inline: a camera maps every unit's point through them.)
    // From the object up to the root, each level scaling, turning and moving the point.
    Vector3 TransformPoint(const Vector3& local) const {
        Vector3 p = local;
        for (std::size_t i = 0; i < m_depth; ++i) p = CarriedUp(m_levels[i], p);
        return p;
    }
    // From the object up to the root, each turning by its own rotation.
    Vector3 TransformDirection(const Vector3& local) const {
        Vector3 d = local;
        for (std::size_t i = 0; i < m_turning.count; ++i) d = m_levels[m_turning.levels[i]].turn.Turn(d);
        return d;
    }
    // From the root down to the object, each undoing its own rotation.
    Vector3 InverseTransformDirection(const Vector3& world) const {
        Vector3 d = world;
        for (std::size_t i = m_turning.count; i-- > 0;) d = m_levels[m_turning.levels[i]].turnBack.Turn(d);
        return d;
    }
    // From the root down to the object, each undoing its own position, rotation
    // and scale as SceneObject::InverseTransformPoint does.
    Vector3 InverseTransformPoint(const Vector3& world) const {
        Vector3 p = world;
        for (std::size_t i = m_placing.count; i-- > 0;) {
            const Level& level = m_levels[m_placing.levels[i]];
            const Vector3 unmoved = p - level.transform.localPosition;
            const Vector3 unturned =
                IsZeroRotation(level.transform.localEulerAngles) ? unmoved : level.turnBack.Turn(unmoved);
            p = Unscaled(unturned, level.transform.localScale);
        }
        return p;
    }

private:
    // One object of the chain: the object itself at level 0, the scene root last.
    struct Level {
        Transform transform;
        ForwardEulerTurns turn;  // worked out for the turning levels only
        InverseEulerTurns turnBack;
    };
    // Levels by number, the object's first.
    struct LevelList {
        std::array<std::uint8_t, kMaxDepth> levels;
        std::size_t count = 0;
    };

    // Whether the object's chain stands as copied: as deep, every transform the same bit for bit.
    bool Matches(const SceneObject& object) const {
        if (m_depth == 0) return false;
        const SceneObject* o = &object;
        for (std::size_t i = 0; i < m_depth; ++i, o = o->parent())
            if (o == nullptr || !SameBits(o->transform(), m_levels[i].transform)) return false;
        return o == nullptr;
    }
    static bool SameBits(const Transform& a, const Transform& b) { return std::memcmp(&a, &b, sizeof(Transform)) == 0; }
    bool WorkOut(const SceneObject& object);
    // A point of a level's local space in its parent's, as a step of
    // SceneObject::TransformPoint gives it (the kept turn turns as RotateByEuler does).
    static Vector3 CarriedUp(const Level& level, const Vector3& p) {
        const Transform& t = level.transform;
        const Vector3 scaled = Vector3::Scale(t.localScale, p);
        return t.localPosition + (IsZeroRotation(t.localEulerAngles) ? scaled : level.turn.Turn(scaled));
    }

    std::array<Level, kMaxDepth> m_levels;
    std::size_t m_depth = 0;  // 0: nothing kept
    Vector3 m_worldPosition;
    LevelList m_turning;  // the levels with a rotation that is not zero
    LevelList m_placing;  // the levels that move a point (not at +0, unturned and unscaled)
};

}  // namespace engine
