/*
 * Builds the tweens in one pattern: Make takes a tween from the system of the object's runtime,
 * the caller fills in the target, and Start queues it and returns a handle. Nothing is applied
 * until the system steps it, which leaves time for the settings chained on the handle. Stopping
 * and counting ask the same system, which is created if it does not exist yet.
 */
#include "widgets/Tweens.h"

#include <memory>

#include "engine/SceneObject.h"
#include "widgets/TweenSystem.h"

namespace widgets {

namespace {

// New or reused, the tween arrives with default settings, so callers write only what differs. It
// is not stepped until Start adds it.
std::shared_ptr<Tween> Make(Tween::Kind kind, engine::SceneObject& object, float duration) {
    auto tween = TweenSystem::Of(object.runtime()).Make(kind, object);
    tween->duration = duration;
    return tween;
}

TweenHandle Start(engine::SceneObject& object, std::shared_ptr<Tween> tween) {
    // The system keeps the owning pointer and the handle a weak one, so dropping the handle does
    // not end the tween.
    return TweenHandle(TweenSystem::Of(object.runtime()).Add(std::move(tween)));
}

TweenHandle MoveLocalAxis(engine::SceneObject& object, int axis, float value, float duration) {
    auto tween = Make(Tween::Kind::LocalPosition, object, duration);
    for (int a = 0; a < 3; ++a) tween->axes[a] = a == axis;
    // The axis flags pick the component that counts: for axis 1 only y is driven, and x and z stay
    // free for other tweens.
    tween->to = {value, value, value};
    return Start(object, std::move(tween));
}

TweenHandle Vector(Tween::Kind kind, engine::SceneObject& object, const engine::Vector3& to, float duration) {
    auto tween = Make(kind, object, duration);
    // No start is set here, so the tween reads it from the object when its first pass starts
    // running, unless SetFrom supplies one.
    tween->to = to;
    return Start(object, std::move(tween));
}

}  // namespace

TweenHandle Tweens::Value(engine::SceneObject& object, float from, float to, float duration) {
    auto tween = Make(Tween::Kind::Value, object, duration);
    tween->from = {from, from, from};
    tween->to = {to, to, to};
    // A value tween has no property of the object to read a start from, so it must be marked as
    // given. The object still matters: the tween pauses while it is inactive and is dropped when
    // it is destroyed.
    tween->hasFrom = true;
    return Start(object, std::move(tween));
}

TweenHandle Tweens::MoveLocal(engine::SceneObject& object, const engine::Vector3& to, float duration) {
    return Vector(Tween::Kind::LocalPosition, object, to, duration);
}

TweenHandle Tweens::MoveLocalX(engine::SceneObject& object, float x, float duration) {
    return MoveLocalAxis(object, 0, x, duration);
}

TweenHandle Tweens::MoveLocalY(engine::SceneObject& object, float y, float duration) {
    return MoveLocalAxis(object, 1, y, duration);
}

TweenHandle Tweens::MoveLocalZ(engine::SceneObject& object, float z, float duration) {
    return MoveLocalAxis(object, 2, z, duration);
}

TweenHandle Tweens::MoveWorld(engine::SceneObject& object, const engine::Vector3& to, float duration) {
    return Vector(Tween::Kind::WorldPosition, object, to, duration);
}

TweenHandle Tweens::ScaleTo(engine::SceneObject& object, const engine::Vector3& to, float duration) {
    return Vector(Tween::Kind::Scale, object, to, duration);
}

TweenHandle Tweens::RotateTo(engine::SceneObject& object, const engine::Vector3& eulerAngles, float duration) {
    return Vector(Tween::Kind::RotateTo, object, eulerAngles, duration);
}

TweenHandle Tweens::RotateToZ(engine::SceneObject& object, float z, float duration) {
    auto tween = Make(Tween::Kind::RotateTo, object, duration);
    // With x and y switched off, the zeros in the target below never reach the object.
    tween->axes[0] = tween->axes[1] = false;
    tween->to = {0, 0, z};
    return Start(object, std::move(tween));
}

TweenHandle Tweens::RotateBy(engine::SceneObject& object, const engine::Vector3& angles, float duration) {
    // The angles stay an offset until the start is captured, so a turn made during the delay is
    // included.
    return Vector(Tween::Kind::RotateBy, object, angles, duration);
}

TweenHandle Tweens::AlphaTo(engine::SceneObject& object, float to, float duration) {
    auto tween = Make(Tween::Kind::Alpha, object, duration);
    tween->to = {to, to, to};
    return Start(object, std::move(tween));
}

TweenHandle Tweens::ColorTo(engine::SceneObject& object, const engine::Color& to, float duration) {
    auto tween = Make(Tween::Kind::Color, object, duration);
    tween->toColor = to;
    return Start(object, std::move(tween));
}

void Tweens::StopAll(engine::SceneObject& object, bool includeChildren) {
    TweenSystem::Of(object.runtime()).Stop(object, includeChildren);
}

void Tweens::StopByName(engine::SceneObject& object, std::string_view name) {
    // Stop takes an empty name as a match for all tweens of the object, so it is filtered out
    // here.
    if (!name.empty()) TweenSystem::Of(object.runtime()).Stop(object, false, name);
}

int Tweens::Count(const engine::SceneObject& object) {
    // Includes tweens still queued for their first step, so one counts as soon as it is started.
    return TweenSystem::Of(object.runtime()).Count(object);
}

}  // namespace widgets
