/*
 * Punches the object's scale, repeatedly through StartRepeatingTween or once by calling MakeTween
 * directly.
 */
#include "scene_scripts/ObjGUI.h"

#include "widgets/MotionTweens.h"

namespace game {

void ObjGUI::Start() {
    if (m_punchScaleLoopOnStart) StartRepeatingTween();
}

void ObjGUI::EnableTarvex(bool a_loopPunchForever) {
    // Set first, so that LoopForever already answers with the new value when the tween starts.
    m_loopPunchForever = a_loopPunchForever;
    StartRepeatingTween();
}

void ObjGUI::SetDisabled(bool /*a_disabled*/, bool a_punchScale, bool /*a_punchPosition*/) {
    if (a_punchScale) MakeTween();
}

widgets::TweenHandle ObjGUI::MakeTween() {
    return widgets::MotionTweens::PunchScale(gameObject(), m_hitPunchScale, m_hitPunchTransitionTime);
}

}  // namespace game
