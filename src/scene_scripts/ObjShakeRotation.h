#pragma once
// A repeating shake of its object's rotation, optionally after a start delay.

#include "engine/Math.h"
#include "scene_scripts/ObjDelayedTweenMotion.h"

namespace game {

class ObjShakeRotation : public ObjDelayedTweenMotion {
public:
    engine::Vector3 m_shakeRotation;
    float m_time = 2;
    float m_delayBetween = 0;
    bool m_loopOnStart = false;
    bool m_loopForever = false;

    void EnableTarvex(bool a_loopForever);
    // a_disabled is not consulted; with a_shakeRotation one plain shake plays.
    void SetDisabled(bool a_disabled, bool a_shakeRotation);

protected:
    widgets::TweenHandle MakeTween() override;
    float DelayBetween() const override { return m_delayBetween; }
    bool LoopOnStart() const override { return m_loopOnStart; }
    bool LoopForever() const override { return m_loopForever; }
};

}  // namespace game
