#include "widgets/MotionTweens.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/Component.h"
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

// The home value of one field of one object, shared by every punch or shake
// running on that field: the first to run reads it, the others reuse it, so
// motions stacked on one another all spring back to the same place instead of
// to a value another motion had displaced.  It is read again once none runs.
struct SharedHome {
    int running = 0;
    engine::Vector3 value;
};

class MotionHomes : public engine::Component {
public:
    std::shared_ptr<SharedHome> Of(Target target) {
        std::shared_ptr<SharedHome>& home = m_homes[static_cast<int>(target)];
        if (home == nullptr) home = std::make_shared<SharedHome>();
        return home;
    }

private:
    std::shared_ptr<SharedHome> m_homes[3];
};

// A value tween 0 -> 1 whose update sets the field to home + offset(t).
template <class Offset>
TweenHandle Drive(engine::SceneObject& object, Target target, float duration, Offset offset) {
    // Leaves the shared home when the tween goes (finished or stopped).
    struct State {
        std::shared_ptr<SharedHome> home;
        bool joined = false;
        ~State() {
            if (joined) --home->running;
        }
    };
    MotionHomes* homes = object.GetComponent<MotionHomes>();
    if (homes == nullptr) homes = object.AddComponent<MotionHomes>();
    auto state = std::make_shared<State>();
    state->home = homes->Of(target);
    engine::SceneObject* obj = &object;  // updates run only while the object lives
    return Tweens::Value(object, 0, 1, duration).OnUpdate([state, obj, target, offset](float t) mutable {
        engine::Vector3& field = Field(*obj, target);
        SharedHome& home = *state->home;
        if (!state->joined) {
            state->joined = true;
            if (home.running++ == 0) home.value = field;
        }
        field = home.value + offset(*obj, t);
    });
}

}  // namespace

float MotionTweens::Punch(float t) {
    if (t <= 0 || t >= 1) return 0;
    constexpr float kPeriod = 0.3f;
    return std::pow(2.0f, -10.0f * t) * std::sin(t * 2 * std::numbers::pi_v<float> / kPeriod);
}

float MotionTweens::Shake(float t) {
    if (t <= 0 || t >= 1) return 0;
    return std::sin(t * 2 * std::numbers::pi_v<float>);
}

TweenHandle MotionTweens::ShakeMoveTo(engine::SceneObject& object, const engine::Vector3& target, float duration) {
    const engine::Vector3 amount = target - object.transform().localPosition;
    return Drive(object, Target::Position, duration,
                 [amount](engine::SceneObject&, float t) { return amount * Shake(t); });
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
