#pragma once
// A repeating punch of its object's position, optionally after a start delay.

#include "engine/Math.h"
#include "scene_scripts/ObjDelayedTweenMotion.h"

namespace game {

class ObjPunchPosition : public ObjDelayedTweenMotion {
public:
    engine::Vector3 m_hitPunchPosition;
    float m_hitPunchTransitionTime = 2;
    float m_delayBetweenPunches = 0;
    bool m_punchPositionLoopOnStart = false;
    bool m_loopPunchForever = false;

    void EnableTarvex(bool a_loopPunchForever);
    // a_disabled is not consulted; with a_punchPosition one plain punch plays.
    void SetDisabled(bool a_disabled, bool a_punchScale, bool a_punchPosition);

protected:
    widgets::TweenHandle MakeTween() override;
    float DelayBetween() const override { return m_delayBetweenPunches; }
    bool LoopOnStart() const override { return m_punchPositionLoopOnStart; }
    bool LoopForever() const override { return m_loopPunchForever; }
};

}  // namespace game
