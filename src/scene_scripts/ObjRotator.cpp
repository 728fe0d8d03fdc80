#include "scene_scripts/ObjRotator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

using Matrix = float[3][3];

// The rotation of Euler angles as a matrix (columns: the turned axes).
void FromEuler(const engine::Vector3& euler, Matrix& m) {
    const engine::Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int c = 0; c < 3; ++c) {
        engine::Vector3 v = engine::RotateByEuler(euler, axes[c]);
        m[0][c] = v.x;
        m[1][c] = v.y;
        m[2][c] = v.z;
    }
}

// A turn about a unit axis (right-handed, as the engine's Euler turns).
void FromAxisAngle(const engine::Vector3& k, float radians, Matrix& m) {
    const float c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    m[0][0] = t * k.x * k.x + c;       m[0][1] = t * k.x * k.y - s * k.z; m[0][2] = t * k.x * k.z + s * k.y;
    m[1][0] = t * k.x * k.y + s * k.z; m[1][1] = t * k.y * k.y + c;       m[1][2] = t * k.y * k.z - s * k.x;
    m[2][0] = t * k.x * k.z - s * k.y; m[2][1] = t * k.y * k.z + s * k.x; m[2][2] = t * k.z * k.z + c;
}

// Euler angles of a rotation made as Ry * Rx * Rz (z first, then x, then y).
engine::Vector3 ToEuler(const Matrix& m) {
    const float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {  // looking straight up or down: the z turn folds into y
        y = std::atan2(-m[2][0], m[0][0]);
        z = 0;
    }
    return {x * kRadToDeg, y * kRadToDeg, z * kRadToDeg};
}

}  // namespace

engine::Vector3 ObjRotator::RotateAboutLocalAxis(const engine::Vector3& euler, const engine::Vector3& axis,
                                                 float degrees) {
    const engine::Vector3 k = axis.Normalized();
    if (k == engine::Vector3{} || degrees == 0) return euler;
    Matrix current, turn, result;
    FromEuler(euler, current);
    FromAxisAngle(k, degrees * kDegToRad, turn);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result[r][c] = current[r][0] * turn[0][c] + current[r][1] * turn[1][c] + current[r][2] * turn[2][c];
    return ToEuler(result);
}

void ObjRotator::Update() {
    auto& t = gameObject().transform();
    t.localEulerAngles = RotateAboutLocalAxis(t.localEulerAngles, m_rotationAxis, m_speed * runtime().time().deltaTime);
}

}  // namespace game
