#pragma once
// One running tween: what it drives on its object, its timing, and its
// callbacks.  Tweens are made with Tweens:: and configured through the
// TweenHandle they return; the TweenSystem steps them.
//
// Timing (in the tween's own clock, which advances by the frame's scaled delta,
// or the unscaled one with ignoreTimeScale, only while the object is active in
// the hierarchy):
//   - A tween made during a frame before the tween phase first advances in that
//     frame's tween phase; one made later (in a tween callback, LateUpdate, at
//     the end of the frame or between frames) first advances in the next frame.
//   - A pass is the delay followed by the duration.  During the first pass's
//     delay nothing is applied; the start value is taken from the object when
//     the first pass starts running (unless a from value was given).
//   - Restart: at the end of a pass the value snaps back to the start, the delay
//     is waited again, then the pass runs again.  PingPong: the next pass runs
//     the same curve backwards, after the delay is waited again, holding the
//     end value meanwhile.  Time left over at the end of a pass counts toward
//     the next one, so long loops keep their rhythm.
//   - The tween ends in the step at which its clock reaches the end (within
//     10 microseconds, so a float frame delta never costs an extra frame); it
//     applies its exact end value, then the completion callback and the
//     completion message run.  Loops run forever unless given a pass count.
//   - The update callback and message get the value (value and alpha tweens)
//     or the eased progress (the others) after every applied step.
//   - The callbacks' target object defaults to the tweened object.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Message.h"
#include "widgets/Easing.h"
#include "widgets/ObjectRef.h"

namespace widgets {

enum class LoopType { None, Restart, PingPong };

class Tween {
public:
    enum class Kind { Value, LocalPosition, WorldPosition, Scale, RotateTo, RotateBy, Alpha, Color };

    Tween(Kind kind, engine::SceneObject& object);

    // Settings (written through TweenHandle before the first step).
    Kind kind;
    ObjectRef object;
    ObjectRef callbackTarget;
    std::string name;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
    LoopType loop = LoopType::None;
    int passes = 0;  // for loops: the number of passes, 0 = forever
    bool ignoreTimeScale = false;
    bool axes[3] = {true, true, true};  // the axes a position, scale or rotation tween drives
    bool hasFrom = false;
    engine::Vector3 from;  // value tweens use x
    engine::Vector3 to;    // RotateBy: the angles to turn by
    engine::Color fromColor;
    engine::Color toColor;
    std::function<void(float)> onUpdate;
    std::string onUpdateMethod;
    std::function<void()> onComplete;
    std::string onCompleteMethod;
    engine::MessageArg onCompleteArg;
    // Raised each time the tween object is reused for a new tween; a handle
    // made for an earlier use no longer reaches it.
    std::uint64_t generation = 0;

    // Advances the clock by dt seconds and applies the new state.
    void Step(double dt);
    void Stop() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    bool isFinished() const { return m_finished; }
    bool isRunning() const { return !m_stopped && !m_finished; }

private:
    // Applies the curve at progress p (0..1) of pass `pass`.
    void ApplyPass(long pass, double p);
    void Apply(float eased);
    void CaptureStart(engine::SceneObject& obj);
    void Complete();

    double m_time = 0;
    bool m_captured = false;
    bool m_finished = false;
    bool m_stopped = false;
};

}  // namespace widgets
