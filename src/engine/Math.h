#pragma once
// Small value types shared by the scene, widgets and game code.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // This vector with length 1 (the zero vector stays zero).
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-12f ? *this / m : Vector3{};
    }
};

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
};

// Rotation by Euler angles in degrees, applied about z, then x, then y (the
// order a transform's localEulerAngles mean), and its inverse for the same
// angles.  Most transforms have no rotation: that case is answered inline, as
// transform chains are walked many times a frame.
Vector3 RotateByNonZeroEuler(const Vector3& eulerDegrees, const Vector3& v);
Vector3 InverseRotateByNonZeroEuler(const Vector3& eulerDegrees, const Vector3& v);
// Every angle +0 or -0, told from the bits with no float compare (a branch for each angle otherwise).
inline bool IsZeroRotation(const Vector3& e) {
    const std::uint32_t bits =
        std::bit_cast<std::uint32_t>(e.x) | std::bit_cast<std::uint32_t>(e.y) | std::bit_cast<std::uint32_t>(e.z);
    return (bits << 1) == 0;
}
inline Vector3 RotateByEuler(const Vector3& eulerDegrees, const Vector3& v) {
    return IsZeroRotation(eulerDegrees) ? v : RotateByNonZeroEuler(eulerDegrees, v);
}
inline Vector3 InverseRotateByEuler(const Vector3& eulerDegrees, const Vector3& v) {
    return IsZeroRotation(eulerDegrees) ? v : InverseRotateByNonZeroEuler(eulerDegrees, v);
}

// A point divided by a scale, axis by axis; an axis of zero scale gives 0.
inline Vector3 Unscaled(const Vector3& p, const Vector3& scale) {
    if (scale == Vector3::One()) return p;  // what the division by one gives
    return {scale.x != 0 ? p.x / scale.x : 0, scale.y != 0 ? p.y / scale.y : 0, scale.z != 0 ? p.z / scale.z : 0};
}

// The cosine and sine of the angle a vector is turned by about one axis.
struct AxisTurn {
    float c = 1, s = 0;
};
inline Vector3 TurnedAboutX(const Vector3& v, AxisTurn t) { return {v.x, v.y * t.c - v.z * t.s, v.y * t.s + v.z * t.c}; }
inline Vector3 TurnedAboutY(const Vector3& v, AxisTurn t) { return {v.x * t.c + v.z * t.s, v.y, -v.x * t.s + v.z * t.c}; }
inline Vector3 TurnedAboutZ(const Vector3& v, AxisTurn t) { return {v.x * t.c - v.y * t.s, v.x * t.s + v.y * t.c, v.z}; }

// The axis turns of a rotation by Euler angles, in the order they turn (about
// z, x and y by the angles), worked out once to turn many vectors: Turn gives
// what RotateByEuler gives, bit for bit.
struct ForwardEulerTurns {
    AxisTurn z, x, y;
    static ForwardEulerTurns Of(const Vector3& eulerDegrees);
    Vector3 Turn(const Vector3& v) const { return TurnedAboutY(TurnedAboutX(TurnedAboutZ(v, z), x), y); }
};
// The same for the inverse rotation (about y, x and z by minus the angles):
// Turn gives what InverseRotateByEuler gives.
struct InverseEulerTurns {
    AxisTurn y, x, z;
    static InverseEulerTurns Of(const Vector3& eulerDegrees);
    Vector3 Turn(const Vector3& v) const { return TurnedAboutZ(TurnedAboutX(TurnedAboutY(v, y), x), z); }
};

// InverseRotateByEuler with the cosines and sines of the last angles kept: a
// camera turns many points a frame by the same angles.  Gives what
// InverseRotateByEuler gives; angles that differ from the last ones in any bit
// are worked out anew.
class InverseEulerRotation {
public:
    Vector3 Apply(const Vector3& eulerDegrees, const Vector3& v);

private:
    bool m_worked = false;
    std::array<std::uint32_t, 3> m_angles{};
    InverseEulerTurns m_turns;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
};

}  // namespace engine
