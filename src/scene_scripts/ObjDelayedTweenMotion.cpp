/*
 * Starts the repeating tween at once or after a timed delay.
 */
#include "scene_scripts/ObjDelayedTweenMotion.h"

#include "engine/Runtime.h"

namespace game {

void ObjDelayedTweenMotion::StartSequence() {
    if (LoopOnStart()) StartRepeatingTween();
}

void ObjDelayedTweenMotion::Start() {
    if (!m_delayStart) StartSequence();
}

void ObjDelayedTweenMotion::Update() {
    ObjTweenMotion::Update();
    if (!m_delayStart) return;
    m_delayStartTimer += runtime().time().deltaTime;
    if (m_delayStartTimer > m_delayStartTimerMax) {
        StartSequence();
        // Clearing the flag ends the timing, so the sequence starts from here once per raised
        // flag.
        m_delayStart = false;
    }
}

}  // namespace game
