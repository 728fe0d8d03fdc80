/*
 * Plays a panel's entrance and then its idle effects, as sets of tweens that call methods by name.
 * PlayEntrance picks the tweens from m_CurAction; they feed changeAlpha, MoveAction and
 * ScaleAction, and the end of one of them calls BringEnd. BringEnd starts the idle motion and the
 * blink, or hides the panel for kinds that end closed.
 */
#include "ui/Vesk_MyPanelManager.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "widgets/Panel.h"
#include "widgets/Tweens.h"

namespace game {

using widgets::Ease;
using widgets::LoopType;
using Action = Vesk_PanelBase::enum_Actions;

// Starts transparent, so the first fade has a range to run through. Without a panel on the object,
// alpha is still tracked.
void Vesk_MyPanelManager::InitOpacity() {
    m_UIPanel = gameObject().GetComponent<widgets::Panel>();
    alpha = 0;
    if (m_UIPanel != nullptr) m_UIPanel->SetAlpha(0);
}

void Vesk_MyPanelManager::changeAlpha(float v) {
    alpha = v;
    if (m_UIPanel != nullptr) m_UIPanel->SetAlpha(v);
}

void Vesk_MyPanelManager::Update() {
    // Ease::OutBack overshoots its end value, so a fade to 1 can push alpha above 1 for a moment;
    // this pulls the field back into range.
    if (m_init) alpha = std::clamp(alpha, 0.f, 1.f);
}

void Vesk_MyPanelManager::Dismiss() { gameObject().SetActive(false); }

// Entrances that run two tweens side by side hang BringEnd on just one, so it runs once. The slow
// passes set no BringEnd here and leave their course to StartPassLegs.
void Vesk_MyPanelManager::PlayEntrance() {
    ResetPos();
    const engine::Vector3& s = m_SaveLocalPos;
    switch (m_CurAction) {
        case Action::DisableAlpha:
            ValueTween(alpha, 1, 0.1f, Ease::InOutQuart, "changeAlpha").OnComplete("BringEnd");
            break;
        case Action::Alpha:
            ValueTween(alpha, 1, 1.25f, Ease::InOutQuart, "changeAlpha").OnComplete("BringEnd");
            break;
        case Action::Left:
        case Action::Right:
            // Slides from the current to the saved position; the fade takes the same time, so both
            // finish together.
            ValueTween(m_CurLocalPos.x, s.x, m_LeftRightTopBottomMoveSpeed, Ease::InOutQuart, "MoveAction");
            ValueTween(alpha, 1, m_LeftRightTopBottomMoveSpeed, Ease::InOutQuart, "changeAlpha").OnComplete("BringEnd");
            break;
        case Action::Top:
        case Action::Bottom:
            ValueTween(m_CurLocalPos.y, s.y, 0.25f, Ease::InOutQuart, "MoveAction");
            ValueTween(alpha, 1, 0.25f, Ease::InOutQuart, "changeAlpha").OnComplete("BringEnd");
            break;
        case Action::X:
        case Action::Y:
        case Action::XY:
            ValueTween(0.01f, 1, 0.25f, Ease::InOutQuart, "ScaleAction");
            ValueTween(alpha, 1, 0.25f, Ease::OutBack, "changeAlpha").OnComplete("BringEnd");
            break;
        case Action::XYInverse:
            ValueTween(1.5f, 1, 0.25f, Ease::InCirc, "ScaleAction");
            // Fades from a fixed 0, not from the current alpha, so the shrink-in always begins
            // transparent.
            ValueTween(0, 1, 0.25f, Ease::Linear, "changeAlpha").OnComplete("BringEnd");
            break;
        case Action::XYExplo:
            // A zero-length tween makes the panel opaque at once. The fade-out then waits 0.1 s
            // while the scaling starts immediately, and BringEnd follows the scaling.
            ValueTween(alpha, 1, 0, Ease::Linear, "changeAlpha");
            ValueTween(1, 0, m_ExploTime, Ease::OutExpo, "changeAlpha").SetDelay(0.1f);
            ValueTween(1, m_ExploSize, m_ExploTime, Ease::InOutQuart, "ScaleAction").OnComplete("BringEnd");
            break;
        case Action::LeftToRightCenterSlow:
        case Action::RightToLeftCenterSlow:
            ValueTween(1, 1, 0, Ease::Linear, "changeAlpha");
            StartPassLegs();
            break;
    }
}

void Vesk_MyPanelManager::BringEnd() {
    if (m_AutoDismiss) Dismiss();
    StartIdleMotion();
    if (m_Blink) {
        auto fade = ValueTween(1, m_BlinkingMinAlpha, m_BlinkingTime, Ease::InOutQuart, "changeAlpha")
                        .SetDelay(m_BlinkingDelayTime);
        // The fade switches to the swell's ease; with equal delay, duration and loop type the two
        // stay in step on every repeat.
        if (m_BlickScaleExplo) {
            // Swells while it fades, then snaps back and starts again.
            fade.SetEase(Ease::InCirc).SetLoop(LoopType::Restart);
            ValueTween(1, m_ExploSize, m_BlinkingTime, Ease::InCirc, "ScaleAction")
                .SetDelay(m_BlinkingDelayTime)
                .SetLoop(LoopType::Restart);
        } else {
            // Runs there and back: with a minimum of 0.3 the opacity goes 1, 0.3, 1 without a
            // jump.
            fade.SetLoop(LoopType::PingPong);
        }
    }
    if (EndsClosed()) Dismiss();
}

}  // namespace game
