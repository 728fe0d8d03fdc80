#pragma once
// Making and stopping tweens.  Each maker starts a tween on the object (timing
// and callbacks: see Tween.h) and returns its handle for configuration:
//
//   widgets::Tweens::Value(obj, 0, 1, 0.25f)
//       .SetEase(widgets::Ease::InOutQuart)
//       .OnUpdate("changeAlpha")
//       .OnComplete("BringEnd");
//
// Move, scale and rotate tweens start from the object's state when their first
// pass starts; RotateBy turns by the angles relative to that start.  Alpha
// drives the object's panel, or without one the alpha of its widgets; Color
// drives the colour of its widgets.

#include "engine/Math.h"
#include "widgets/TweenHandle.h"

namespace engine {
class SceneObject;
}

namespace widgets {

class Tweens {
public:
    Tweens() = delete;

    static TweenHandle Value(engine::SceneObject& object, float from, float to, float duration);
    static TweenHandle MoveLocal(engine::SceneObject& object, const engine::Vector3& to, float duration);
    static TweenHandle MoveLocalX(engine::SceneObject& object, float x, float duration);
    static TweenHandle MoveLocalY(engine::SceneObject& object, float y, float duration);
    static TweenHandle MoveLocalZ(engine::SceneObject& object, float z, float duration);
    static TweenHandle MoveWorld(engine::SceneObject& object, const engine::Vector3& to, float duration);
    static TweenHandle ScaleTo(engine::SceneObject& object, const engine::Vector3& to, float duration);
    static TweenHandle RotateTo(engine::SceneObject& object, const engine::Vector3& eulerAngles, float duration);
    // Only the z angle turns; x and y are kept.
    static TweenHandle RotateToZ(engine::SceneObject& object, float z, float duration);
    static TweenHandle RotateBy(engine::SceneObject& object, const engine::Vector3& angles, float duration);
    static TweenHandle AlphaTo(engine::SceneObject& object, float to, float duration);
    static TweenHandle ColorTo(engine::SceneObject& object, const engine::Color& to, float duration);

    // Stops every tween of the object (and of all objects below it with
    // includeChildren), without completion calls.
    static void StopAll(engine::SceneObject& object, bool includeChildren = false);
    // Stops the object's tweens of that name.
    static void StopByName(engine::SceneObject& object, std::string_view name);
    // The tweens still running on the object (paused ones included).
    static int Count(const engine::SceneObject& object);
};

}  // namespace widgets
