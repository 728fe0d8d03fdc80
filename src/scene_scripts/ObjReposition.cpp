/*
 * Places an object against an edge or the centre of the screen and slides it between that home and
 * a second position. Awake measures the object in pixels and places it; Start relies on that half
 * size and home to work out the transition position, then starts the tween. TransitionComplete
 * flips m_offScreen and sets m_gotoToPos to the other end, so the next PlayTransition goes back.
 */
#include "scene_scripts/ObjReposition.h"

#include <optional>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "text/ToText.h"
#include "widgets/Tweens.h"

namespace game {

namespace {

struct TransitionAxes {
    UIAxisX x;
    UIAxisY y;
};

// A bare edge leaves the other axis CURRENT, so RIGHT slides sideways at the object's present
// height; NONE and unlisted values leave both axes CURRENT.
TransitionAxes AxesOf(UITransitions transition) {
    switch (transition) {
        case UITransitions::RIGHT: return {UIAxisX::RIGHT, UIAxisY::CURRENT};
        case UITransitions::RIGHT_TOP: return {UIAxisX::RIGHT, UIAxisY::TOP};
        case UITransitions::RIGHT_CENTER: return {UIAxisX::RIGHT, UIAxisY::CENTER};
        case UITransitions::RIGHT_BOTTOM: return {UIAxisX::RIGHT, UIAxisY::BOTTOM};
        case UITransitions::LEFT: return {UIAxisX::LEFT, UIAxisY::CURRENT};
        case UITransitions::LEFT_TOP: return {UIAxisX::LEFT, UIAxisY::TOP};
        case UITransitions::LEFT_CENTER: return {UIAxisX::LEFT, UIAxisY::CENTER};
        case UITransitions::LEFT_BOTTOM: return {UIAxisX::LEFT, UIAxisY::BOTTOM};
        case UITransitions::TOP: return {UIAxisX::CURRENT, UIAxisY::TOP};
        case UITransitions::CENTER_TOP: return {UIAxisX::CENTER, UIAxisY::TOP};
        case UITransitions::BOTTOM: return {UIAxisX::CURRENT, UIAxisY::BOTTOM};
        case UITransitions::CENTER_BOTTOM: return {UIAxisX::CENTER, UIAxisY::BOTTOM};
        case UITransitions::NONE: break;
    }
    return {UIAxisX::CURRENT, UIAxisY::CURRENT};
}

}  // namespace

void ObjReposition::Awake() {
    if (!m_bypassCreate) CalculatePosition();
}

void ObjReposition::Start() {
    if (m_bypassStart) return;
    if (m_transition != UITransitions::NONE) {
        const TransitionAxes axes = AxesOf(m_transition);
        // Worked out before the object moves, because a CURRENT axis takes the object's position
        // at the moment of the call.
        m_transitionScreenPosition = GetPosition(axes.x, axes.y, m_transitionPosOffset,
                                                 m_transitionPosXToRemainOffScreen, m_transitionPosYToRemainOffScreen);
    }
    m_gotoToPos = m_onScreenPosition;
    if (m_startAtTransitionScreenPos) {
        // Begins at the home position and heads for the transition position; with m_offScreen
        // false, TransitionComplete then sets it true and makes home the next target.
        gameObject().SetWorldPosition(m_gotoToPos);
        m_gotoToPos = m_transitionScreenPosition;
        m_offScreen = false;
    }
    PlayTransition();
}

void ObjReposition::Update() {
    if (!m_repositionOnUpdateOnce) return;
    // Reads the screen size afresh but reuses the measured half size; the transition position is
    // not worked out again.
    PlaceAtHome();
    m_repositionOnUpdateOnce = false;
}

engine::Camera* ObjReposition::ActiveCamera() {
    if (m_camera.get() == nullptr) m_camera = engine::Camera::Main(runtime());
    return m_camera.get();
}

void ObjReposition::CalculatePosition() {
    engine::Camera* camera = ActiveCamera();
    if (camera == nullptr) return;
    const engine::Vector3 screenOrigin = camera->WorldToScreenPoint({0, 0, 0});
    engine::Vector3 screenExtent;
    std::optional<engine::Bounds> measured;
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) {
        measured = renderer->bounds();
    } else if (auto* collider = gameObject().GetComponent<engine::BoxCollider>()) {
        measured = collider->bounds();
    }
    if (measured) {
        const engine::Vector3 e = measured->extents();
        screenExtent = camera->WorldToScreenPoint({e.x, e.y, 0});
    } else {
        runtime().log().Error(
            "You must have a renderer or collider attached to this object using the \"ObjReposition\" script "
            "otherwise it will not work");
    }
    // Subtracting the projected world origin from the projected extents leaves a half size in
    // pixels: an origin at (400, 300) and extents at (450, 325) give (50, 25).
    m_halfSizeInScreenSpace = screenExtent - screenOrigin;
    // Kept before PlaceAtHome moves the object, since GetPosition may return this depth.
    m_originalPosZ = gameObject().worldPosition().z;
    PlaceAtHome();
}

void ObjReposition::PlaceAtHome() {
    gameObject().SetWorldPosition(
        GetPosition(m_xAxis, m_yAxis, m_onScreenPosOffset, m_startOffScreenX, m_startOffScreenY));
    // Later transitions return here, even when m_startOffScreenX or m_startOffScreenY put the
    // place beyond an edge.
    m_onScreenPosition = gameObject().worldPosition();
}

// Edges and centres are in pixels, y rising from the bottom, whereas CURRENT_X and CURRENT_Y are
// world coordinates. With w = 800 and half.x = 50, RIGHT_ON_SCREEN is 750 and RIGHT_OFF_SCREEN
// 850, so the object just touches the edge from inside or outside.
float ObjReposition::GetPosition(PositionType a_type) {
    const engine::Screen& screen = runtime().screen();
    const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
    const engine::Vector3& half = m_halfSizeInScreenSpace;
    switch (a_type) {
        case PositionType::TOP_ON_SCREEN: return h - half.y;
        case PositionType::TOP_OFF_SCREEN: return h + half.y;
        case PositionType::BOTTOM_ON_SCREEN: return half.y;
        case PositionType::BOTTOM_OFF_SCREEN: return -half.y;
        case PositionType::LEFT_ON_SCREEN: return half.x;
        case PositionType::LEFT_OFF_SCREEN: return -half.x;
        case PositionType::RIGHT_ON_SCREEN: return w - half.x;
        case PositionType::RIGHT_OFF_SCREEN: return w + half.x;
        case PositionType::CENTER_OF_SCREEN_X: return w * 0.5f;
        case PositionType::CENTER_OF_SCREEN_Y: return h * 0.5f;
        case PositionType::CURRENT_X: {
            const float x = gameObject().worldPosition().x;
            runtime().log().Debug("** transform.position.x: " + text::ToString(x));
            return x;
        }
        case PositionType::CURRENT_Y: return gameObject().worldPosition().y;
    }
    return 0;
}

engine::Vector3 ObjReposition::GetPosition(UIAxisX a_x, UIAxisY a_y, const engine::Vector2& a_offset,
                                           bool a_offScreenX, bool a_offScreenY, bool /*a_useOriginalPosZ*/) {
    const engine::Vector3 p = gameObject().worldPosition();
    engine::Camera* camera = ActiveCamera();
    if (camera == nullptr) return p;  // without a camera the object stays where it is
    float sx = p.x, sy = p.y;
    switch (a_x) {
        case UIAxisX::LEFT: sx = GetPosition(a_offScreenX ? PositionType::LEFT_OFF_SCREEN : PositionType::LEFT_ON_SCREEN); break;
        case UIAxisX::RIGHT: sx = GetPosition(a_offScreenX ? PositionType::RIGHT_OFF_SCREEN : PositionType::RIGHT_ON_SCREEN); break;
        case UIAxisX::CENTER: sx = GetPosition(PositionType::CENTER_OF_SCREEN_X); break;
        case UIAxisX::CURRENT: break;
    }
    switch (a_y) {
        case UIAxisY::TOP: sy = GetPosition(a_offScreenY ? PositionType::TOP_OFF_SCREEN : PositionType::TOP_ON_SCREEN); break;
        case UIAxisY::BOTTOM: sy = GetPosition(a_offScreenY ? PositionType::BOTTOM_OFF_SCREEN : PositionType::BOTTOM_ON_SCREEN); break;
        case UIAxisY::CENTER: sy = GetPosition(PositionType::CENTER_OF_SCREEN_Y); break;
        case UIAxisY::CURRENT: break;
    }
    // The offset is added in pixels, before the conversion: LEFT on screen with half.x = 50 and
    // a_offset.x = 10 gives 60.
    const engine::Vector3 w = camera->ScreenToWorldPoint({sx + a_offset.x, sy + a_offset.y, p.z});
    // A CURRENT axis takes the world coordinate directly, so a_offset does not shift it. The depth
    // depends on the member m_useOriginalPosZ; the unnamed last argument has no effect.
    return {a_x == UIAxisX::CURRENT ? GetPosition(PositionType::CURRENT_X) : w.x,
            a_y == UIAxisY::CURRENT ? GetPosition(PositionType::CURRENT_Y) : w.y,
            m_useOriginalPosZ ? m_originalPosZ : w.z};
}

void ObjReposition::PlayTransition() {
    if (m_transition == UITransitions::NONE) return;
    // The callback is passed as text, so it must keep matching the method name TransitionComplete.
    widgets::Tweens::MoveWorld(gameObject(), m_gotoToPos, m_transitionTime)
        .SetEase(m_easeType)
        .SetName(gameObject().name())
        .OnComplete("TransitionComplete");
}

void ObjReposition::PlayTransition(bool a_onScreen) {
    m_gotoToPos = a_onScreen ? m_onScreenPosition : m_transitionScreenPosition;
    PlayTransition();
}

void ObjReposition::TransitionComplete() {
    // The old state picks the target: if m_offScreen was true the next goal is the transition
    // position, otherwise home.
    const bool wasOffScreen = m_offScreen;
    m_offScreen = !m_offScreen;
    m_gotoToPos = wasOffScreen ? m_transitionScreenPosition : m_onScreenPosition;
}

}  // namespace game
