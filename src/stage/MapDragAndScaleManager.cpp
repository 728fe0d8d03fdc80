/*
 * Moves and scales the world map in LateUpdate: a focus glide takes the whole frame while it
 * lasts, and otherwise the drag and the pinch are stepped. The two gestures share
 * m_OtherActionDelay, which a pinch reloads and a drag waits out. Each has a first-touch flag that
 * makes it take a new baseline, so the map does not jump when fingers land or lift.
 */
#include "stage/MapDragAndScaleManager.h"

#include <algorithm>
#include <cmath>

#include "core/Main.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "stage/StageListWindow.h"

namespace game {

namespace {

float Length(const engine::Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void MapDragAndScaleManager::Start() {
    m_fCurScale = gameObject().transform().localScale.x;
    m_FocusingTargetUpate = true;
}

void MapDragAndScaleManager::SetFocusTarget(engine::SceneObject* _Target) {
    m_isReset = false;
    m_trTestFlagPoint = _Target;
    m_FocusingTargetUpate = true;
}

bool MapDragAndScaleManager::StageListOpen() {
    return Main::m_StageListWindow != nullptr && Main::m_StageListWindow->m_isVisible;
}

// Dropping z keeps finger offsets and distances in the map's plane.
engine::Vector3 MapDragAndScaleManager::ToWorld(const engine::Vector3& screen) {
    const engine::Camera* camera = engine::Camera::Main(runtime());
    engine::Vector3 world = camera != nullptr ? camera->ScreenToWorldPoint(screen) : screen;
    world.z = 0;
    return world;
}

// Returns true while the glide owns the frame, the finishing frame included.
bool MapDragAndScaleManager::StepFocus() {
    if (!m_FocusingTargetUpate) return false;
    if (m_trTestFlagPoint == nullptr || m_AreaFocusTarget == nullptr || m_MoveCenter == nullptr) {
        m_FocusingTargetUpate = false;
        return false;
    }
    const engine::Vector3 focus = m_AreaFocusTarget->worldPosition();
    engine::Vector3 t = m_trTestFlagPoint->worldPosition();
    if (m_isReset) t = t + focus;
    const engine::Vector3 from = m_MoveCenter->worldPosition();
    const engine::Vector3 goal = from - engine::Vector3{t.x, t.y, 0} + focus;
    // Each frame covers a tenth of the way left (10, 9, 8.1), so the end is found by a tolerance.
    // The focus target's z counts in that test and must be near 0 for the glide to end.
    m_MoveCenter->SetWorldPosition(from + (goal - from) * kFocusLerp);
    if (Length({t.x - focus.x, t.y - focus.y, -focus.z}) < kFocusDone) {
        m_FocusingTargetUpate = false;
        m_FirstTouchMove = true;
    }
    return true;
}

void MapDragAndScaleManager::StepDrag() {
    const engine::Input& input = runtime().input();
    if (input.touchCount() != 1 || !(m_OtherActionDelay < 0)) {
        m_FirstTouchMove = true;
        return;
    }
    if (StageListOpen() || m_MoveCenter == nullptr) return;
    const engine::Vector3 p = ToWorld(input.GetTouch(0).position);
    if (m_FirstTouchMove) {
        // With the centre at 5 and the finger at 3 the offset is 2; a finger at 4 then puts the
        // centre at 6.
        m_vMoveOffset = m_MoveCenter->worldPosition() - p;
        m_FirstTouchMove = false;
    }
    m_MoveCenter->SetWorldPosition(p + m_vMoveOffset);
}

bool MapDragAndScaleManager::StepPinch() {
    const engine::Input& input = runtime().input();
    if (input.touchCount() != 2) {
        // The delay runs down only without two fingers, so the finger left over from a pinch does
        // not drag at once.
        m_OtherActionDelay -= runtime().time().deltaTime;
        m_FirstTouchScale = true;
        return false;
    }
    if (StageListOpen()) return true;
    m_OtherActionDelay = kPinchDelay;
    const float d = Length(ToWorld(input.GetTouch(0).position) - ToWorld(input.GetTouch(1).position));
    if (m_FirstTouchScale) {
        m_PrevFingerDistance = d;
        m_FirstTouchScale = false;
    }
    // One world unit of spread adds 1 to the scale: from 2, fingers going from 3 to 3.5 apart give
    // 2.5.
    m_fCurScale = std::clamp(m_fCurScale + d - m_PrevFingerDistance, kMinScale, kMaxScale);
    m_PrevFingerDistance = d;
    if (m_ScaleCenter != nullptr) m_ScaleCenter->transform().localScale = {m_fCurScale, m_fCurScale, 1};
    return true;
}

void MapDragAndScaleManager::LateUpdate() {
    if (StepFocus()) return;
    // A drag is looked at before the pinch: with two fingers it only resets.
    StepDrag();
    StepPinch();
}

}  // namespace game
