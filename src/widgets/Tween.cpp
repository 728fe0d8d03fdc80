/*
 * Turns elapsed time into a state of the object: Step advances the clock and finds the pass and
 * the progress within it, ApplyPass eases that progress, and Apply blends start and end, writes
 * the result and reports it. The start is captured in the first Apply, so a delayed tween begins
 * from wherever the object is by then. Ending only sets flags; the system that steps the tween
 * removes it afterwards.
 */
#include "widgets/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "widgets/Panel.h"
#include "widgets/Widget.h"

namespace widgets {

namespace {

constexpr double kTimeTolerance = 1e-5;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Begins with the current vector, so an axis that is not driven keeps whatever other code or
// another tween wrote to it.
engine::Vector3 LerpAxes(const engine::Vector3& current, const engine::Vector3& a, const engine::Vector3& b, float t,
                         const bool axes[3]) {
    engine::Vector3 out = current;
    if (axes[0]) out.x = Lerp(a.x, b.x, t);
    if (axes[1]) out.y = Lerp(a.y, b.y, t);
    if (axes[2]) out.z = Lerp(a.z, b.z, t);
    return out;
}

// The object's opacity: its panel's alpha, else its first widget's.
float ReadAlpha(engine::SceneObject& obj) {
    if (auto* panel = obj.GetComponent<Panel>()) return panel->alpha();
    if (auto* widget = obj.GetComponent<Widget>()) return widget->alpha();
    return 1;
}

void WriteAlpha(engine::SceneObject& obj, float alpha) {
    if (auto* panel = obj.GetComponent<Panel>()) {
        panel->SetAlpha(alpha);
        return;
    }
    for (auto& c : obj.components())
        if (auto* widget = dynamic_cast<Widget*>(c.get())) widget->SetAlpha(alpha);
}

}  // namespace

Tween::Tween(Kind kind_, engine::SceneObject& object_) : kind(kind_), object(&object_), callbackTarget(&object_) {}

void Tween::Step(double dt) {
    if (!isRunning()) return;
    m_time += std::max(0.0, dt);
    const double length = std::max(0.f, duration);
    const double wait = std::max(0.f, delay);
    const double period = wait + length;
    const long totalPasses = loop == LoopType::None ? 1 : std::max(0, passes);  // 0: forever

    if (period <= kTimeTolerance) {
        // A pass of no length: a single one ends at once; an endless loop of
        // them just holds the end value.
        ApplyPass(0, 1);
        if (totalPasses != 0) Complete();
        return;
    }
    // With delay 0.5, duration 1 and m_time 3.2 the period is 1.5, so pass is 2 and inPass is 0.2:
    // the third pass is still in its delay.
    const long pass = static_cast<long>(std::floor((m_time + kTimeTolerance) / period));
    if (totalPasses != 0 && pass >= totalPasses) {
        // Uses the last pass, not the one the clock has reached, since its direction decides the
        // final value: a ping-pong of two passes ends back at the start of the curve.
        ApplyPass(totalPasses - 1, 1);
        Complete();
        return;
    }
    // The tolerance can move the clock into the next pass slightly early, which would make this
    // difference negative.
    const double inPass = std::max(0.0, m_time - static_cast<double>(pass) * period);
    if (inPass < wait - kTimeTolerance) {
        // Waiting: before the first pass nothing is shown; later passes hold
        // their start value (the snapped-back start, or the ping-pong turn).
        if (pass > 0) ApplyPass(pass, 0);
        return;
    }
    // A pass with a delay but no length jumps to its end after the wait, which also avoids a
    // division by zero.
    const double p = length > kTimeTolerance ? std::clamp((inPass - wait) / length, 0.0, 1.0) : 1.0;
    ApplyPass(pass, p);
}

void Tween::ApplyPass(long pass, double p) {
    // Mirroring the progress before easing makes odd ping-pong passes retrace the same curve: p =
    // 0.25 is evaluated at 0.75.
    const bool forward = loop != LoopType::PingPong || pass % 2 == 0;
    Apply(Easing::Evaluate(ease, static_cast<float>(forward ? p : 1 - p)));
}

void Tween::CaptureStart(engine::SceneObject& obj) {
    // Set even when a from value was given, because the RotateBy sum at the end must run only once
    // per tween.
    m_captured = true;
    if (kind == Kind::Color) {
        if (!hasFrom) {
            auto* widget = obj.GetComponent<Widget>();
            fromColor = widget != nullptr ? widget->color() : engine::Color::White();
        }
        return;
    }
    if (!hasFrom) {
        auto& t = obj.transform();
        switch (kind) {
            case Kind::LocalPosition: from = t.localPosition; break;
            case Kind::WorldPosition: from = obj.worldPosition(); break;
            case Kind::Scale: from = t.localScale; break;
            case Kind::RotateTo:
            case Kind::RotateBy: from = t.localEulerAngles; break;
            case Kind::Alpha: from.x = ReadAlpha(obj); break;
            case Kind::Value:
            case Kind::Color: break;
        }
    }
    // Turns the relative angles into an absolute target: a start of 30 and a turn of 90 give 120.
    if (kind == Kind::RotateBy) to = from + to;
}

void Tween::Apply(float e) {
    engine::SceneObject* obj = object.get();
    if (obj == nullptr) {
        // The stopped flag also keeps Complete, which may follow in the same step, from calling
        // the completion receivers.
        m_stopped = true;
        return;
    }
    if (!m_captured) CaptureStart(*obj);
    auto& t = obj->transform();
    float reported = e;
    switch (kind) {
        case Kind::Value: reported = Lerp(from.x, to.x, e); break;
        case Kind::Alpha:
            reported = Lerp(from.x, to.x, e);
            WriteAlpha(*obj, reported);
            break;
        case Kind::LocalPosition: t.localPosition = LerpAxes(t.localPosition, from, to, e, axes); break;
        case Kind::WorldPosition: obj->SetWorldPosition(LerpAxes(obj->worldPosition(), from, to, e, axes)); break;
        case Kind::Scale: t.localScale = LerpAxes(t.localScale, from, to, e, axes); break;
        case Kind::RotateTo:
        case Kind::RotateBy: t.localEulerAngles = LerpAxes(t.localEulerAngles, from, to, e, axes); break;
        case Kind::Color: {
            engine::Color c = engine::Color::Lerp(fromColor, toColor, e);
            for (auto& comp : obj->components())
                if (auto* widget = dynamic_cast<Widget*>(comp.get())) widget->SetColor(c);
            break;
        }
    }
    if (onUpdate) onUpdate(reported);
    if (!onUpdateMethod.empty())
        if (engine::SceneObject* target = callbackTarget.get()) target->SendMessage(onUpdateMethod, reported);
}

void Tween::Complete() {
    if (m_stopped) return;  // stopped by its own update callback
    // Set before the callbacks, so code they call already sees this tween as no longer running.
    m_finished = true;
    if (onComplete) {
        // Called from a local, so whatever the callback captured is released right after the call.
        auto callback = std::move(onComplete);
        callback();
    }
    if (!onCompleteMethod.empty())
        if (engine::SceneObject* target = callbackTarget.get()) target->SendMessage(onCompleteMethod, onCompleteArg);
}

}  // namespace widgets
