/*
 * Moves, scales and rotates a panel through tweens that call its step methods back by name.
 * BringIn waits out the delay, init records the home pose, and the subclass's PlayEntrance starts
 * the tweens, whose steps arrive at MoveAction or ScaleAction. init has to run first, because the
 * start poses and steps are computed from m_SaveLocalPos and m_StartLocalScale. HeartBeat and
 * Dalang keep themselves going by naming themselves as the completion call.
 */
#include "ui/Vesk_PanelBase.h"

#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "widgets/Tweens.h"

namespace game {

using widgets::Ease;
using widgets::LoopType;
using widgets::Tweens;
using Action = Vesk_PanelBase::enum_Actions;
using InBring = Vesk_PanelBase::enum_InBring_Actions;

void Vesk_PanelBase::Start() {
    init();
    if (m_PlayOnStart) BringIn();
}

void Vesk_PanelBase::BringIn() {
    engine::SceneObject& obj = gameObject();
    Tweens::StopAll(obj);
    if (!obj.activeSelf()) obj.SetActive(true);
    // A second call during the delay replaces the waiting entrance, so it plays only once.
    StopTask(m_entrance);
    m_entrance = RunAfter(m_StartDelay, [this] {
        // Covers a BringIn that comes before Start; after the first run m_init turns this into a
        // no-op.
        init();
        PlayEntrance();
    });
}

engine::TaskHandle Vesk_PanelBase::RunAfter(float seconds, std::function<void()> step) {
    if (seconds > 0) return StartTask(DelayedStep(seconds, std::move(step)));
    step();
    return {};
}

// The step is taken by value so that the coroutine owns it across the wait; a reference would
// dangle once RunAfter had returned.
engine::Task Vesk_PanelBase::DelayedStep(float seconds, std::function<void()> step) {
    co_await engine::Wait(seconds);
    step();
}

void Vesk_PanelBase::init() {
    if (m_init) return;
    m_init = true;
    engine::SceneObject& obj = gameObject();
    // The pose is read before ResetPos changes it. Without the m_init guard, a later call would
    // record an off-screen or shrunken start as home.
    m_TransformRootStartPos = obj.worldPosition();
    InitOpacity();
    m_SaveLocalPos = obj.transform().localPosition;
    m_StartLocalScale = obj.transform().localScale;
    ResetPos();
}

// Offsets are multiples of the screen size, and m_TargetPos keeps the start coordinate for an exit
// to return to. With home.x 100 and a width of 1000, Left starts at 100 - 1550 = -1450; the
// left-to-right pass starts at -2300 and has m_EndPos 2500. The scale kinds return early and leave
// m_CurLocalPos as it was.
void Vesk_PanelBase::ResetPos() {
    auto& pos = gameObject().transform().localPosition;
    const engine::Vector3& home = m_SaveLocalPos;
    const float w = ScreenWidth();
    const float h = ScreenHeight();
    switch (m_CurAction) {
        case Action::DisableAlpha:
        case Action::Alpha: return;
        case Action::Left: m_TargetPos = home.x - 1.55f * w; pos.x = m_TargetPos; break;
        case Action::Right: m_TargetPos = home.x + 1.55f * w; pos.x = m_TargetPos; break;
        case Action::Top: m_TargetPos = home.y + 1.55f * h; pos.y = m_TargetPos; break;
        case Action::Bottom: m_TargetPos = home.y - 1.55f * h; pos.y = m_TargetPos; break;
        case Action::X:
        case Action::Y:
        case Action::XY: ScaleAction(0.001f); return;
        case Action::XYInverse: ScaleAction(1.5f); return;
        case Action::XYExplo: ScaleAction(1); return;
        case Action::LeftToRightCenterSlow:
            m_TargetPos = home.x - 2.4f * w;
            m_EndPos = home.x + 2.4f * w;
            pos.x = m_TargetPos;
            break;
        case Action::RightToLeftCenterSlow:
            m_TargetPos = home.x + 2.4f * w;
            m_EndPos = home.x - 2.4f * w;
            pos.x = m_TargetPos;
            break;
    }
    // The slides start from the last move position.
    m_CurLocalPos = pos;
}

void Vesk_PanelBase::MoveAction(float v) {
    auto& pos = gameObject().transform().localPosition;
    switch (m_CurAction) {
        case Action::Left:
        case Action::Right:
        case Action::LeftToRightCenterSlow:
        case Action::RightToLeftCenterSlow: pos.x = v; break;
        case Action::Top:
        case Action::Bottom: pos.y = v; break;
        default: break;
    }
    m_CurLocalPos = pos;
}

void Vesk_PanelBase::ScaleAction(float v) {
    engine::SceneObject& obj = gameObject();
    auto& scale = obj.transform().localScale;
    const bool both = m_BlickScaleExplo || m_CurAction == Action::XY || m_CurAction == Action::XYInverse ||
                      m_CurAction == Action::XYExplo;
    // v multiplies the recorded scale: with m_StartLocalScale.x at 2, a v of 0.5 gives 1.
    if (both || m_CurAction == Action::X) scale.x = m_StartLocalScale.x * v;
    if (both || m_CurAction == Action::Y) scale.y = m_StartLocalScale.y * v;
    if (engine::SceneObject* root = m_TransformRoot.get()) {
        // m_TransformRootStartPos holds this panel's own world position from init, not the root's.
        // A small v puts the panel near the root and a growing v carries it to its own place.
        // Above 0.999 the recorded position is taken exactly, which also covers factors over 1.
        engine::Vector3 world = v > 0.999f ? m_TransformRootStartPos
                                           : engine::Vector3::Lerp(root->worldPosition(), m_TransformRootStartPos, v);
        obj.SetWorldPosition(world);
        m_TransformRootLerpPos = world;
    }
}

void Vesk_PanelBase::MoveActionInBring(float v) {
    auto& pos = gameObject().transform().localPosition;
    if (m_InBringAction == InBring::Up || m_InBringAction == InBring::Down) pos.y = v;
    m_CurLocalPos = pos;
}

void Vesk_PanelBase::ScaleActionInBring(float v) {
    if (m_InBringAction != InBring::Up && m_InBringAction != InBring::Down) return;
    auto& scale = gameObject().transform().localScale;
    scale.x = m_StartLocalScale.x * v;
    scale.y = m_StartLocalScale.y * v;
}

// State "0" grows the object and hands over to "1", which shrinks it and hands back. Beats are
// counted as they shrink and checked at the next growth: with a count of 2 the counter reads 0, 1,
// then 2, where it is reset and the third growth waits m_HeartBeatDelay.
void Vesk_PanelBase::HeartBeat(std::string state) {
    engine::SceneObject& obj = gameObject();
    if (state == "0") {
        float delay = 0;
        if (m_HeartBeatCnt >= m_HeartBeatCount) {
            m_HeartBeatCnt = 0;
            delay = m_HeartBeatDelay;
        }
        const float s = m_HeartBeatMaxScale;
        Tweens::ScaleTo(obj, {s, s, s}, m_HeartBeatTime).SetDelay(delay).OnComplete("HeartBeat", std::string("1"));
    } else if (state == "1") {
        Tweens::ScaleTo(obj, engine::Vector3::One(), m_HeartBeatTime).OnComplete("HeartBeat", std::string("0"));
        ++m_HeartBeatCnt;
    }
}

// The same loop as HeartBeat on the z angle: by default three tilts to -10 degrees and back, then
// a pause of 1 s.
void Vesk_PanelBase::Dalang(std::string state) {
    engine::SceneObject& obj = gameObject();
    if (state == "0") {
        float delay = 0;
        if (m_DalangCnt >= m_DalangCount) {
            m_DalangCnt = 0;
            delay = m_DalangDelay;
        }
        Tweens::RotateToZ(obj, m_DalangMaxScale, m_DalangTime).SetDelay(delay).OnComplete("Dalang", std::string("1"));
    } else if (state == "1") {
        Tweens::RotateToZ(obj, 0, m_DalangTime).OnComplete("Dalang", std::string("0"));
        ++m_DalangCnt;
    }
}

void Vesk_PanelBase::BringInAction() {
    RunAfter(m_BringInActionStartDelay, [this] { RunBringInAction(); });
}

void Vesk_PanelBase::RunBringInAction() {
    const float homeY = m_SaveLocalPos.y;
    const float length = m_InBring_MoveLength;
    switch (m_InBringAction) {
        case InBring::Up:
            // The bounce up starts from the fixed height -79, not from home.
            ValueTween(-79, homeY + length, 0.5f, Ease::OutElastic, "MoveActionInBring");
            break;
        case InBring::Down: ValueTween(homeY, homeY - length, 0.5f, Ease::OutElastic, "MoveActionInBring"); break;
        // Leaves before the shared scale tween, so None neither moves nor grows the panel.
        case InBring::None: return;
    }
    ValueTween(1, 1.2f, 0.5f, Ease::InOutQuart, "ScaleActionInBring");
}

// Plays the bounce backwards from its computed end, not from where the panel is now. With homeY 10
// and a length of 2, Down goes from 8 back to 10.
void Vesk_PanelBase::DismissInAction() {
    const float homeY = m_SaveLocalPos.y;
    const float length = m_InBring_MoveLength;
    switch (m_InBringAction) {
        case InBring::Down: ValueTween(homeY - length, homeY, 0.25f, Ease::InOutQuart, "MoveActionInBring"); break;
        case InBring::Up: ValueTween(homeY + length, homeY, 0.25f, Ease::InOutQuart, "MoveActionInBring"); break;
        case InBring::None: return;
    }
    ValueTween(1.2f, 1, 0.25f, Ease::InOutQuart, "ScaleActionInBring");
}

void Vesk_PanelBase::ScaleEnd() {
    gameObject().transform().localScale = engine::Vector3::One();
    runtime().log().Info("ScaleEnd 2");
}

void Vesk_PanelBase::StartIdleMotion() {
    engine::SceneObject& obj = gameObject();
    if (m_Rotation)
        Tweens::RotateBy(obj, {0, 0, m_RotationDir}, m_RotationSpeed).SetLoop(LoopType::Restart);
    if (m_PingPong) {
        // The drift swings between its start and its target, so it has to begin at home to span
        // home to home plus m_PingPongMoveRange.
        obj.transform().localPosition = m_SaveLocalPos;
        Tweens::MoveLocalY(obj, m_SaveLocalPos.y + m_PingPongMoveRange, m_PingPongMoveTime)
            .SetLoop(LoopType::PingPong);
    }
    if (m_HeartBeat) HeartBeat("0");
    if (m_Dalang) Dalang("0");
}

bool Vesk_PanelBase::EndsClosed() const {
    return m_CurAction == Action::XYExplo || m_CurAction == Action::LeftToRightCenterSlow ||
           m_CurAction == Action::RightToLeftCenterSlow;
}

// Needs ResetPos first, for m_CurLocalPos and m_EndPos. All three legs are created at once, so
// each delay must equal the summed durations before it: 0.6, then 0.6 + 2 = 2.6. With homeX 0 and
// a width of 1000, left to right runs -2400 to -50, slowly on to 50, then out to 2400, ending at
// 3.2 s.
void Vesk_PanelBase::StartPassLegs() {
    const float homeX = m_SaveLocalPos.x;
    // Left to right passes home from below; right to left from above.
    const float side = m_CurAction == Action::LeftToRightCenterSlow ? -50.f : 50.f;
    ValueTween(m_CurLocalPos.x, homeX + side, 0.6f, Ease::InCirc, "MoveAction");
    ValueTween(homeX + side, homeX - side, 2, Ease::Linear, "MoveAction").SetDelay(0.6f);
    ValueTween(homeX - side, m_EndPos, 0.6f, Ease::OutCirc, "MoveAction").SetDelay(2.6f).OnComplete("BringEnd");
}

// stepMethod has to match a name in the GC_MESSAGES table. The compiler cannot check the string,
// so renaming a step method means changing its callers too.
widgets::TweenHandle Vesk_PanelBase::ValueTween(float from, float to, float seconds, Ease ease, const char* stepMethod) {
    return Tweens::Value(gameObject(), from, to, seconds).SetEase(ease).OnUpdate(std::string(stepMethod));
}

float Vesk_PanelBase::ScreenWidth() const { return static_cast<float>(runtime().screen().width()); }

float Vesk_PanelBase::ScreenHeight() const { return static_cast<float>(runtime().screen().height()); }

}  // namespace game
