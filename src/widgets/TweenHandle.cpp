/*
 * Pairs a weak pointer with the generation the tween had when the handle was made. Tween objects
 * are recycled, so the pointer alone could reach a later, unrelated use. Setters change the tween
 * through Edit, which does nothing unless Live still finds the same use, and they return the
 * handle for chaining.
 */
#include "widgets/TweenHandle.h"

namespace widgets {

TweenHandle::TweenHandle(std::weak_ptr<Tween> tween) : m_tween(std::move(tween)) {
    if (auto live = m_tween.lock()) m_generation = live->generation;
}

std::shared_ptr<Tween> TweenHandle::Live() const {
    std::shared_ptr<Tween> tween = m_tween.lock();
    // A handle made at generation 3 gets null once the object has been remade as generation 4.
    return tween != nullptr && tween->generation == m_generation ? tween : nullptr;
}

template <class F>
TweenHandle& TweenHandle::Edit(F&& edit) {
    if (auto tween = Live()) edit(*tween);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    return Edit([&](Tween& t) { t.delay = seconds; });
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return Edit([&](Tween& t) { t.ease = ease; });
}

TweenHandle& TweenHandle::SetEase(std::string_view easeName) {
    if (auto ease = Easing::FromName(easeName)) SetEase(*ease);
    return *this;
}

TweenHandle& TweenHandle::SetLoop(LoopType loop, int passes) {
    return Edit([&](Tween& t) {
        t.loop = loop;
        // The count matters only for looping types; with LoopType::None, Step runs one pass
        // whatever is stored here.
        t.passes = passes < 0 ? 0 : passes;
    });
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    return Edit([&](Tween& t) { t.ignoreTimeScale = ignore; });
}

TweenHandle& TweenHandle::SetName(std::string_view name) {
    return Edit([&](Tween& t) { t.name.assign(name); });
}

TweenHandle& TweenHandle::SetFrom(float value) {
    return Edit([&](Tween& t) {
        // Fills all components, so one number serves value and alpha tweens, which read x, as well
        // as any driven axis.
        t.from = {value, value, value};
        t.hasFrom = true;
    });
}

TweenHandle& TweenHandle::SetFrom(const engine::Vector3& value) {
    return Edit([&](Tween& t) {
        t.from = value;
        t.hasFrom = true;
    });
}

TweenHandle& TweenHandle::SetFrom(const engine::Color& value) {
    return Edit([&](Tween& t) {
        t.fromColor = value;
        // One flag covers both the vector and the colour start, so the overload must suit the
        // tween's kind: a colour given to a move would suppress reading the start position without
        // supplying one.
        t.hasFrom = true;
    });
}

TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> callback) {
    return Edit([&](Tween& t) { t.onUpdate = std::move(callback); });
}

TweenHandle& TweenHandle::OnUpdate(std::string_view method) {
    return Edit([&](Tween& t) { t.onUpdateMethod.assign(method); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    return Edit([&](Tween& t) { t.onComplete = std::move(callback); });
}

TweenHandle& TweenHandle::OnComplete(std::string_view method, engine::MessageArg arg) {
    return Edit([&](Tween& t) {
        t.onCompleteMethod.assign(method);
        t.onCompleteArg = std::move(arg);
    });
}

TweenHandle& TweenHandle::SetCallbackTarget(engine::SceneObject* target) {
    return Edit([&](Tween& t) { t.callbackTarget = target; });
}

bool TweenHandle::IsRunning() const {
    auto tween = Live();
    // A tween whose object is gone counts as ended even before the next step flags it.
    return tween && tween->isRunning() && tween->object.get() != nullptr;
}

void TweenHandle::Stop() {
    // Only raises a flag; the system drops the tween in its next step.
    if (auto tween = Live()) tween->Stop();
}

}  // namespace widgets
