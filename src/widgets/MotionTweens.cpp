#include "widgets/MotionTweens.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "widgets/Tweens.h"

namespace widgets {

namespace {

enum class Target { Scale, Position, Rotation };

engine::Vector3& Field(engine::SceneObject& object, Target target) {
    auto& t = object.transform();
    switch (target) {
        case Target::Scale: return t.localScale;
        case Target::Position: return t.localPosition;
        case Target::Rotation: break;
    }
    return t.localEulerAngles;
}

// A value tween 0 -> 1 whose update sets the field to home + offset(t); the
// home value is read on the first update, before anything was applied.
template <class Offset>
TweenHandle Drive(engine::SceneObject& object, Target target, float duration, Offset offset) {
    struct State {
        bool captured = false;
        engine::Vector3 home;
    };
    auto state = std::make_shared<State>();
    engine::SceneObject* obj = &object;  // updates run only while the object lives
    return Tweens::Value(object, 0, 1, duration).OnUpdate([state, obj, target, offset](float t) mutable {
        engine::Vector3& field = Field(*obj, target);
        if (!state->captured) {
            state->captured = true;
            state->home = field;
        }
        field = state->home + offset(*obj, t);
    });
}

}  // namespace

float MotionTweens::Punch(float t) {
    if (t <= 0 || t >= 1) return 0;
    constexpr float kPeriod = 0.3f;
    return std::pow(2.0f, -10.0f * t) * std::sin(t * 2 * std::numbers::pi_v<float> / kPeriod);
}

TweenHandle MotionTweens::PunchScale(engine::SceneObject& object, const engine::Vector3& amount, float duration) {
    return Drive(object, Target::Scale, duration,
                 [amount](engine::SceneObject&, float t) { return amount * Punch(t); });
}

TweenHandle MotionTweens::PunchPosition(engine::SceneObject& object, const engine::Vector3& amount, float duration) {
    return Drive(object, Target::Position, duration,
                 [amount](engine::SceneObject&, float t) { return amount * Punch(t); });
}

TweenHandle MotionTweens::ShakeRotation(engine::SceneObject& object, const engine::Vector3& amount, float duration) {
    return Drive(object, Target::Rotation, duration, [amount](engine::SceneObject& obj, float t) {
        if (t >= 1) return engine::Vector3{};
        engine::Random& random = obj.runtime().presentationRandom();
        const float fade = 1 - t;
        return engine::Vector3{amount.x * random.Range(-1.0f, 1.0f) * fade, amount.y * random.Range(-1.0f, 1.0f) * fade,
                               amount.z * random.Range(-1.0f, 1.0f) * fade};
    });
}

std::optional<LoopType> MotionTweens::LoopTypeFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "none") return LoopType::None;
    if (lower == "loop") return LoopType::Restart;
    if (lower == "pingpong") return LoopType::PingPong;
    return std::nullopt;
}

}  // namespace widgets
