#include "engine/Math.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Vector3 RotateX(const Vector3& v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
Vector3 RotateY(const Vector3& v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
Vector3 RotateZ(const Vector3& v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

Vector3 RotateByNonZeroEuler(const Vector3& e, const Vector3& v) {
    return RotateY(RotateX(RotateZ(v, e.z), e.x), e.y);
}

Vector3 InverseRotateByNonZeroEuler(const Vector3& e, const Vector3& v) {
    return RotateZ(RotateX(RotateY(v, -e.y), -e.x), -e.z);
}

}  // namespace engine
