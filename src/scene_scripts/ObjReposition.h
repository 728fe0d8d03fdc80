#pragma once
// Places its object against an edge, a corner or the centre of the screen,
// just inside or just outside the visible area, and moves it between that
// home place and a transition place with a position tween.  The object's
// half size in screen pixels is measured from its box collider's bounds
// (renderers here carry no bounds of their own: an object with only a
// renderer measures as a point), so an on-screen place has
// the object touching the edge from inside and an off-screen place has it
// just beyond it.
//
// Settings the scene gives are passed at construction, since the object is
// measured and placed when the component is added.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "scene_scripts/PositionType.h"
#include "scene_scripts/UIAxisX.h"
#include "scene_scripts/UIAxisY.h"
#include "scene_scripts/UITransitions.h"
#include "widgets/ComponentRef.h"

namespace engine {
class Camera;
}

namespace game {

class ObjReposition : public engine::Component {
public:
    ObjReposition() = default;
    // The scene's settings, written into the fields before the creation step.
    explicit ObjReposition(const std::function<void(ObjReposition&)>& configure) { configure(*this); }

    UIAxisX m_xAxis = UIAxisX::CENTER;
    UIAxisY m_yAxis = UIAxisY::CENTER;
    bool m_startOffScreenX = false;
    bool m_startOffScreenY = false;
    widgets::ComponentRef<engine::Camera> m_camera;
    bool m_useOriginalPosZ = true;
    float m_originalPosZ = 0;
    engine::Vector3 m_halfSizeInScreenSpace;
    engine::Vector2 m_onScreenPosOffset;
    engine::Vector3 m_onScreenPosition;
    engine::Vector3 m_transitionScreenPosition;
    bool m_transitionPosXToRemainOffScreen = true;
    bool m_transitionPosYToRemainOffScreen = true;
    bool m_startAtTransitionScreenPos = true;
    engine::Vector2 m_transitionPosOffset;
    UITransitions m_transition = UITransitions::NONE;
    float m_transitionTime = 1;
    std::string m_easeType = "linear";
    engine::Vector3 m_gotoToPos;
    bool m_offScreen = false;
    bool m_repositionOnUpdateOnce = false;
    bool m_bypassCreate = false;
    bool m_bypassStart = false;

    // One screen coordinate in pixels (0 for an unknown type).
    float GetPosition(PositionType a_type);
    // The world position of an anchor pair with a pixel offset; the last
    // argument is not consulted (the field m_useOriginalPosZ decides).
    engine::Vector3 GetPosition(UIAxisX a_x, UIAxisY a_y, const engine::Vector2& a_offset, bool a_offScreenX,
                                bool a_offScreenY, bool a_useOriginalPosZ = true);
    // Measures the object and puts it at its home place.
    void CalculatePosition();
    void PlayTransition();
    // Aims at the home place (true) or the transition place (false), then moves.
    void PlayTransition(bool a_onScreen);
    // The end of a move: flips m_offScreen and aims the next move.
    void TransitionComplete();

    void Awake() override;
    void Start() override;
    void Update() override;

    GC_MESSAGES(engine::Component, engine::Method("TransitionComplete", &ObjReposition::TransitionComplete))

private:
    engine::Camera* ActiveCamera();
    void PlaceAtHome();
};

}  // namespace game
