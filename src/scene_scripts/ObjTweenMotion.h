#pragma once
// The shared design of the repeating tween components (ObjGUI,
// ObjPunchPosition, ObjShakeRotation): an optional one-time removal of the
// object's box collider, a repeating tween of the component's kind with the
// loop type named by m_loopOption ("loop", "pingPong" or "none"), and the
// loop-forever restart.  The end of a run that does not repeat by itself
// calls PunchStopped, which starts the tween again when the component's
// loop-forever flag is set.

#include <string>

#include "engine/Component.h"
#include "widgets/TweenHandle.h"

namespace game {

class ObjTweenMotion : public engine::Component {
public:
    bool m_lateInit = true;
    bool m_removeButtonCollision = false;
    std::string m_loopOption = "loop";

    // Starts the tween again when the loop-forever flag is set.
    void PunchStopped();
    // Stops every tween running on the object, also those other scripts started.
    void DisableTarvex();

    void Update() override;

    GC_MESSAGES(engine::Component, engine::Method("PunchStopped", &ObjTweenMotion::PunchStopped))

protected:
    // One tween of the component's kind with its amount and time, unconfigured.
    virtual widgets::TweenHandle MakeTween() = 0;
    virtual float DelayBetween() const { return 0; }
    virtual bool LoopForever() const = 0;

    // The repeating tween: delay between runs, loop type, completion call.
    void StartRepeatingTween();
};

}  // namespace game
