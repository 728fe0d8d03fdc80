/*
 * Chooses the entrance and exit tweens for each kind of panel, using the poses and step methods of
 * the base class. PlayEntrance sets m_isOpen and starts from the pose ResetPos leaves; Dismiss
 * leads to PlayExit, which clears the flag and sends the panel back to m_TargetPos or shrinks it.
 */
#include "ui/Vesk_TweenPanelManager.h"

#include "engine/SceneObject.h"

namespace game {

using widgets::Ease;
using Action = Vesk_PanelBase::enum_Actions;

void Vesk_TweenPanelManager::PlayEntrance() {
    m_isOpen = true;
    // Must precede the tweens: it sets the m_CurLocalPos that the slides start from and the
    // m_EndPos that the passes run to.
    ResetPos();
    const engine::Vector3& s = m_SaveLocalPos;
    switch (m_CurAction) {
        case Action::DisableAlpha:
        case Action::Alpha: break;
        case Action::Left:
        case Action::Right:
            ValueTween(m_CurLocalPos.x, s.x, m_LeftRightTopBottomMoveSpeed, Ease::InOutQuart, "MoveAction");
            break;
        case Action::Top:
        case Action::Bottom: ValueTween(m_CurLocalPos.y, s.y, 0.25f, Ease::InOutQuart, "MoveAction"); break;
        case Action::X:
        case Action::Y:
        case Action::XY: ValueTween(0.01f, 1, 0.25f, Ease::InOutQuart, "ScaleAction"); break;
        case Action::XYInverse: ValueTween(1.5f, 1, 0.25f, Ease::InCirc, "ScaleAction"); break;
        case Action::XYExplo:
            ValueTween(1, m_ExploSize, m_ExploTime, Ease::InOutQuart, "ScaleAction").OnComplete("BringEnd");
            break;
        case Action::LeftToRightCenterSlow:
        case Action::RightToLeftCenterSlow: StartPassLegs(); break;
    }
}

void Vesk_TweenPanelManager::BringEnd() {
    if (m_AutoDismiss) Dismiss();
    StartIdleMotion();
    // With m_AutoDismiss also set this is a second Dismiss; whichever PlayExit runs later finds
    // m_isOpen cleared and returns.
    if (EndsClosed()) Dismiss();
}

void Vesk_TweenPanelManager::Dismiss() {
    if (!gameObject().activeInHierarchy()) return;
    // Makes sure the home pose is recorded even if no entrance has run.
    init();
    RunAfter(m_AutoDismiss ? m_AutoDismissTime : 0.f, [this] { PlayExit(); });
}

void Vesk_TweenPanelManager::PlayExit() {
    if (!m_isOpen) return;
    m_isOpen = false;
    switch (m_CurAction) {
        case Action::Left:
        case Action::Right:
            ValueTween(m_CurLocalPos.x, m_TargetPos, m_LeftRightTopBottomMoveSpeed, Ease::InOutQuart, "MoveAction")
                .OnComplete("DissmissEnd");
            break;
        case Action::Top:
        case Action::Bottom:
            ValueTween(m_CurLocalPos.y, m_TargetPos, m_LeftRightTopBottomMoveSpeed, Ease::InOutQuart, "MoveAction")
                .OnComplete("DissmissEnd");
            break;
        case Action::X:
        case Action::Y:
        case Action::XY:
        case Action::XYInverse:
            ValueTween(1, 0.001f, 0.25f, Ease::InOutQuart, "ScaleAction").OnComplete("DissmissEnd");
            break;
        // The remaining kinds have no exit tween, so closing them only clears m_isOpen.
        default: break;
    }
}

}  // namespace game
