/*
 * Accumulates an angle in radians each frame and writes it, in degrees, as the object's whole
 * local rotation.
 */
#include "ui/RotTest.h"

#include <numbers>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {

void RotTest::Update() {
    fRot += m_fSpeed * runtime().time().deltaTime;
    const float degrees = fRot * 180.0f / std::numbers::pi_v<float>;
    gameObject().transform().localEulerAngles = engine::Vector3(0, 0, degrees);
}

}  // namespace game
