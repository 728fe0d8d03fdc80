#pragma once
// The caller's side of a tween: configures it (in the statement that makes it,
// before its first step) and asks whether it still runs.  A handle outliving
// its tween is harmless: its setters then do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Message.h"
#include "widgets/Tween.h"

namespace widgets {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween);

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    // An unknown name keeps the current curve.
    TweenHandle& SetEase(std::string_view easeName);
    // Loop type; passes = the number of passes (0 = forever).
    TweenHandle& SetLoop(LoopType loop, int passes = 0);
    TweenHandle& SetIgnoreTimeScale(bool ignore);
    // Names are copied into the tween's own buffers, which a reused tween keeps.
    TweenHandle& SetName(std::string_view name);
    // The start value, instead of the object's value when the first pass starts.
    TweenHandle& SetFrom(float value);
    TweenHandle& SetFrom(const engine::Vector3& value);
    TweenHandle& SetFrom(const engine::Color& value);

    TweenHandle& OnUpdate(std::function<void(float)> callback);
    // Sends the method by name with the value (see Tween) to the callback target.
    TweenHandle& OnUpdate(std::string_view method);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Sends the method by name, with the argument if one is given, at the end.
    TweenHandle& OnComplete(std::string_view method, engine::MessageArg arg = {});
    TweenHandle& SetCallbackTarget(engine::SceneObject* target);

    bool IsRunning() const;
    void Stop();

private:
    template <class F>
    TweenHandle& Edit(F&& edit);

    // The tween while it is still the one this handle was made for.
    std::shared_ptr<Tween> Live() const;

    std::weak_ptr<Tween> m_tween;
    std::uint64_t m_generation = 0;
};

}  // namespace widgets
