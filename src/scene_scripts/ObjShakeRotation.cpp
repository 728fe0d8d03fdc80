/*
 * Supplies the rotation shake that the base class configures and repeats.
 */
#include "scene_scripts/ObjShakeRotation.h"

#include "widgets/MotionTweens.h"

namespace game {

void ObjShakeRotation::EnableTarvex(bool a_loopForever) {
    // PunchStopped reads this through LoopForever when a run completes, so the new value also
    // governs a tween already running.
    m_loopForever = a_loopForever;
    StartRepeatingTween();
}

void ObjShakeRotation::SetDisabled(bool /*a_disabled*/, bool a_shakeRotation) {
    if (a_shakeRotation) MakeTween();
}

widgets::TweenHandle ObjShakeRotation::MakeTween() {
    return widgets::MotionTweens::ShakeRotation(gameObject(), m_shakeRotation, m_time);
}

}  // namespace game
