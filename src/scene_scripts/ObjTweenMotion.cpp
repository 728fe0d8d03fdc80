/*
 * Configures the tween a derived class makes and has its completion call PunchStopped by name,
 * which starts another while LoopForever holds.
 */
#include "scene_scripts/ObjTweenMotion.h"

#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"
#include "widgets/MotionTweens.h"
#include "widgets/Tweens.h"

namespace game {

void ObjTweenMotion::PunchStopped() {
    if (LoopForever()) StartRepeatingTween();
}

void ObjTweenMotion::DisableTarvex() { widgets::Tweens::StopAll(gameObject()); }

void ObjTweenMotion::Update() {
    if (m_lateInit && m_removeButtonCollision)
        if (auto* collider = gameObject().GetComponent<engine::BoxCollider>()) {
            gameObject().RemoveComponent(collider);
            // Cleared only once a collider was found and removed, so until then each update looks
            // again.
            m_lateInit = false;
        }
}

void ObjTweenMotion::StartRepeatingTween() {
    // An m_loopOption that yields no loop type falls back to LoopType::None.
    MakeTween()
        .SetDelay(DelayBetween())
        .SetLoop(widgets::MotionTweens::LoopTypeFromName(m_loopOption).value_or(widgets::LoopType::None))
        .OnComplete("PunchStopped");
}

}  // namespace game
