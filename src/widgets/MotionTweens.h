#pragma once
// Tweens that move an object and let it come back: a punch (scale or local
// position driven away by an amount and springing back in a dying
// oscillation) and a shake (local rotation jittered by up to an amount,
// dying out).  Each pass starts and ends at the object's value when the
// tween first runs, so a looped punch always returns home.
//
// They are value tweens with an update callback, so they take a delay, a
// loop type, a name and completion calls like any other (see TweenHandle);
// their update callback is taken.

#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "widgets/Tween.h"
#include "widgets/TweenHandle.h"

namespace engine {
class SceneObject;
}

namespace widgets {

class MotionTweens {
public:
    MotionTweens() = delete;

    static TweenHandle PunchScale(engine::SceneObject& object, const engine::Vector3& amount, float duration);
    static TweenHandle PunchPosition(engine::SceneObject& object, const engine::Vector3& amount, float duration);
    static TweenHandle ShakeRotation(engine::SceneObject& object, const engine::Vector3& amount, float duration);
    // One shake of the local position toward a target: out to the target,
    // through home to the opposite side and back home, on the shake curve.
    static TweenHandle ShakeMoveTo(engine::SceneObject& object, const engine::Vector3& target, float duration);

    // The punch curve at progress t (0..1): 0 at both ends, 1-ish at first,
    // a sine of period 0.3 under an envelope of 2^(-10 t).
    static float Punch(float t);
    // The shake curve at progress t (0..1): 0 at both ends, 1 at a quarter,
    // -1 at three quarters (one sine period).
    static float Shake(float t);
    // "none", "loop" (restart) and "pingPong", any letter case; nothing for another name.
    static std::optional<LoopType> LoopTypeFromName(std::string_view name);
};

}  // namespace widgets
