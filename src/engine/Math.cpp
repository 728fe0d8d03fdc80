/*
 * Builds the cosine and sine pairs for Euler rotations and applies them, keeping the last inverse
 * set for reuse.
 */
#include "engine/Math.h"

#include <bit>

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

AxisTurn TurnOf(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }

}  // namespace

ForwardEulerTurns ForwardEulerTurns::Of(const Vector3& e) { return {TurnOf(e.z), TurnOf(e.x), TurnOf(e.y)}; }

// Undoes the forward turns: reverse order, negated angles.
InverseEulerTurns InverseEulerTurns::Of(const Vector3& e) { return {TurnOf(-e.y), TurnOf(-e.x), TurnOf(-e.z)}; }

Vector3 RotateByNonZeroEuler(const Vector3& e, const Vector3& v) { return ForwardEulerTurns::Of(e).Turn(v); }

Vector3 InverseRotateByNonZeroEuler(const Vector3& e, const Vector3& v) { return InverseEulerTurns::Of(e).Turn(v); }

Vector3 InverseEulerRotation::Apply(const Vector3& e, const Vector3& v) {
    if (IsZeroRotation(e)) return v;
    // Compared as bits, so unchanged NaN angles match and do not force new turns on every call. A
    // zero rotation has returned above, leaving the kept turns untouched.
    const std::array<std::uint32_t, 3> angles{std::bit_cast<std::uint32_t>(e.x), std::bit_cast<std::uint32_t>(e.y),
                                              std::bit_cast<std::uint32_t>(e.z)};
    if (!m_worked || angles != m_angles) {
        m_turns = InverseEulerTurns::Of(e);
        m_angles = angles;
        m_worked = true;
    }
    return m_turns.Turn(v);
}

}  // namespace engine
