/*
 * Supplies the position punch that the base class repeats, and plays it singly on request.
 */
#include "scene_scripts/ObjPunchPosition.h"

#include "widgets/MotionTweens.h"

namespace game {

void ObjPunchPosition::EnableTarvex(bool a_loopPunchForever) {
    m_loopPunchForever = a_loopPunchForever;
    StartRepeatingTween();
}

void ObjPunchPosition::SetDisabled(bool /*a_disabled*/, bool /*a_punchScale*/, bool a_punchPosition) {
    // Calls MakeTween directly, so m_delayBetweenPunches and the loop flags play no part.
    if (a_punchPosition) MakeTween();
}

widgets::TweenHandle ObjPunchPosition::MakeTween() {
    return widgets::MotionTweens::PunchPosition(gameObject(), m_hitPunchPosition, m_hitPunchTransitionTime);
}

}  // namespace game
