#pragma once
// A repeating tween component with a start delay (ObjPunchPosition,
// ObjShakeRotation): at start, unless m_delayStart is set, StartSequence
// runs; with it set, StartSequence runs once m_delayStartTimer has grown past
// m_delayStartTimerMax.  StartSequence starts the repeating tween when the
// component's loop-on-start flag is set.

#include "scene_scripts/ObjTweenMotion.h"

namespace game {

class ObjDelayedTweenMotion : public ObjTweenMotion {
public:
    bool m_delayStart = false;
    float m_delayStartTimerMax = 0;
    float m_delayStartTimer = 0;

    void StartSequence();

    void Start() override;
    void Update() override;

protected:
    virtual bool LoopOnStart() const = 0;
};

}  // namespace game
