/*
 * Merges the mouse and the first touch into one pointer, asking the mouse first and keeping no
 * state between calls.
 */
#include "ui/PrimaryPointer.h"

#include "engine/Input.h"

namespace game {

bool PrimaryPointer::PressedThisFrame(const engine::Input& input) {
    if (input.pointerPressedThisFrame()) return true;
    return input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began;
}

bool PrimaryPointer::Held(const engine::Input& input) {
    if (input.pointerHeld() || input.pointerPressedThisFrame()) return true;
    return input.touchCount() > 0 && input.GetTouch(0).phase != engine::TouchPhase::Ended;
}

engine::Vector3 PrimaryPointer::Position(const engine::Input& input) {
    // Without a touch the mouse position is returned even with no button down, so GetTouch(0) is
    // reached only when a touch exists.
    if (input.pointerHeld() || input.pointerPressedThisFrame() || input.touchCount() == 0)
        return input.pointerPosition();
    return input.GetTouch(0).position;
}

}  // namespace game
