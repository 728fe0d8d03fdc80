#include "engine/Math.h"

#include <bit>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

using AxisTurn = InverseEulerRotation::AxisTurn;
AxisTurn TurnOf(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

Vector3 RotateX(const Vector3& v, AxisTurn t) { return {v.x, v.y * t.c - v.z * t.s, v.y * t.s + v.z * t.c}; }
Vector3 RotateY(const Vector3& v, AxisTurn t) { return {v.x * t.c + v.z * t.s, v.y, -v.x * t.s + v.z * t.c}; }
Vector3 RotateZ(const Vector3& v, AxisTurn t) { return {v.x * t.c - v.y * t.s, v.x * t.s + v.y * t.c, v.z}; }

// The turns that undo a rotation by Euler angles: about y, then x, then z, each by minus its angle.
InverseEulerRotation::Turns InverseTurnsOf(const Vector3& e) { return {TurnOf(-e.y), TurnOf(-e.x), TurnOf(-e.z)}; }
Vector3 TurnBack(const InverseEulerRotation::Turns& t, const Vector3& v) {
    return RotateZ(RotateX(RotateY(v, t.y), t.x), t.z);
}

}  // namespace

Vector3 RotateByNonZeroEuler(const Vector3& e, const Vector3& v) {
    return RotateY(RotateX(RotateZ(v, TurnOf(e.z)), TurnOf(e.x)), TurnOf(e.y));
}

Vector3 InverseRotateByNonZeroEuler(const Vector3& e, const Vector3& v) { return TurnBack(InverseTurnsOf(e), v); }

Vector3 InverseEulerRotation::Apply(const Vector3& e, const Vector3& v) {
    if (IsZeroRotation(e)) return v;
    const std::array<std::uint32_t, 3> angles{std::bit_cast<std::uint32_t>(e.x), std::bit_cast<std::uint32_t>(e.y),
                                              std::bit_cast<std::uint32_t>(e.z)};
    if (!m_worked || angles != m_angles) {
        m_turns = InverseTurnsOf(e);
        m_angles = angles;
        m_worked = true;
    }
    return TurnBack(m_turns, v);
}

}  // namespace engine
