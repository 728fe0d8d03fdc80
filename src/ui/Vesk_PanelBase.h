#pragma once
// What the two animated panels (Vesk_MyPanelManager, Vesk_TweenPanelManager)
// share: the settings authored with the scene, the recorded home pose, the
// start poses by entrance kind, the step methods the tweens call by name, the
// idle effects (spin, drift, heart-beat, wobble) and the secondary bounce.
// The entrances, the end of an entrance and closing differ and live in the two
// panels.
//
// A delay of 0 (m_StartDelay, m_BringInActionStartDelay) runs the entrance or
// the bounce at once inside the call rather than one frame later.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/Component.h"
#include "widgets/Easing.h"
#include "widgets/ObjectRef.h"
#include "widgets/TweenHandle.h"

namespace game {

class Vesk_PanelBase : public engine::Component {
public:
    enum class enum_Actions {
        DisableAlpha = 0,
        Alpha = 1,
        Left = 2,
        Right = 3,
        Top = 4,
        Bottom = 5,
        X = 6,
        Y = 7,
        XY = 8,
        XYInverse = 9,
        XYExplo = 10,
        LeftToRightCenterSlow = 11,
        RightToLeftCenterSlow = 12,
    };
    enum class enum_InBring_Actions { None = 0, Up = 1, Down = 2 };

    // Settings (set with the scene).
    enum_Actions m_CurAction = enum_Actions::DisableAlpha;
    float m_StartDelay = 0;
    bool m_PlayOnStart = false;
    float m_LeftRightTopBottomMoveSpeed = 0.25f;
    float m_ExploTime = 0.75f;
    float m_ExploSize = 3;
    widgets::ObjectRef m_TransformRoot;
    bool m_AutoDismiss = false;
    bool m_Rotation = false;
    float m_RotationSpeed = 2;
    float m_RotationDir = -360;
    bool m_PingPong = false;
    float m_PingPongMoveRange = 2;
    float m_PingPongMoveTime = 2;
    bool m_HeartBeat = false;
    float m_HeartBeatMaxScale = 1.2f;
    float m_HeartBeatTime = 0.15f;
    int m_HeartBeatCount = 2;
    float m_HeartBeatDelay = 1;
    bool m_Dalang = false;
    float m_DalangMaxScale = -10;  // an angle in degrees
    float m_DalangTime = 0.05f;
    int m_DalangCount = 3;
    float m_DalangDelay = 1;
    bool m_Blink = false;
    bool m_BlickScaleExplo = false;
    float m_BlinkingMinAlpha = 0;
    float m_BlinkingTime = 0.25f;
    float m_BlinkingDelayTime = 0.25f;
    enum_InBring_Actions m_InBringAction = enum_InBring_Actions::None;
    float m_InBring_MoveLength = 2;
    float m_BringInActionStartDelay = 0;

    // State.
    bool m_init = false;
    engine::Vector3 m_SaveLocalPos;
    engine::Vector3 m_StartLocalScale = engine::Vector3::One();
    engine::Vector3 m_TransformRootStartPos;
    engine::Vector3 m_TransformRootLerpPos;
    engine::Vector3 m_CurLocalPos;
    float m_TargetPos = 0;
    float m_EndPos = 0;
    int m_HeartBeatCnt = 0;
    int m_DalangCnt = 0;

    void Start() override;

    // Opens the panel with its entrance: stops every tween of the object,
    // activates it, and after m_StartDelay runs init, the start pose and the
    // entrance tweens.
    void BringIn();
    virtual void Dismiss() = 0;
    virtual void BringEnd() = 0;

    // Records the home pose once.
    void init();
    // Puts the panel into the start pose of its kind.
    void ResetPos();

    void MoveAction(float v);
    void ScaleAction(float v);
    void MoveActionInBring(float v);
    void ScaleActionInBring(float v);
    void HeartBeat(std::string state);
    void Dalang(std::string state);
    void BringInAction();
    void DismissInAction();
    void ScaleEnd();

    GC_MESSAGES(engine::Component,
                engine::Method("BringIn", &Vesk_PanelBase::BringIn),
                engine::Method("Dismiss", &Vesk_PanelBase::Dismiss),
                engine::Method("BringEnd", &Vesk_PanelBase::BringEnd),
                engine::Method("MoveAction", &Vesk_PanelBase::MoveAction),
                engine::Method("ScaleAction", &Vesk_PanelBase::ScaleAction),
                engine::Method("MoveActionInBring", &Vesk_PanelBase::MoveActionInBring),
                engine::Method("ScaleActionInBring", &Vesk_PanelBase::ScaleActionInBring),
                engine::Method("HeartBeat", &Vesk_PanelBase::HeartBeat),
                engine::Method("Dalang", &Vesk_PanelBase::Dalang),
                engine::Method("BringInAction", &Vesk_PanelBase::BringInAction),
                engine::Method("DismissInAction", &Vesk_PanelBase::DismissInAction),
                engine::Method("ScaleEnd", &Vesk_PanelBase::ScaleEnd))

protected:
    // init's opacity step (the animated panel takes its UI panel and turns transparent).
    virtual void InitOpacity() {}
    // After init: the start pose and the tweens of the kind.
    virtual void PlayEntrance() = 0;

    // The idle effects that start when an entrance ends: spin, drift,
    // heart-beat and wobble, as set.
    void StartIdleMotion();
    // The kinds whose entrance ends with the panel closed.
    bool EndsClosed() const;
    // The three x legs of the passes across the screen, the last ending with BringEnd.
    void StartPassLegs();
    // A value tween on this panel's object calling the step method by name.
    widgets::TweenHandle ValueTween(float from, float to, float seconds, widgets::Ease ease, const char* stepMethod);

    float ScreenWidth() const;
    float ScreenHeight() const;

    // Runs the step after `seconds` through a task of this panel (which ends
    // with it), or at once for 0 or less.
    engine::TaskHandle RunAfter(float seconds, std::function<void()> step);

private:
    engine::Task DelayedStep(float seconds, std::function<void()> step);
    void RunBringInAction();

    engine::TaskHandle m_entrance;
};

}  // namespace game
