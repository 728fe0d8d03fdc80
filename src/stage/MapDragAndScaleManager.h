#pragma once
// The world map's drag, pinch zoom and focus.  It sits on the map's scale
// centre and runs after every other per-frame step while the map is shown:
// first it eases the move centre until the flag point stands on the focus
// target; afterwards one finger drags the map (it follows the finger without
// lag) and two fingers scale it between 1 and 4.5.  A drag begins only once a
// short delay has run out after a pinch, and neither runs while the stage list
// is open.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

class MapDragAndScaleManager : public engine::Component {
public:
    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 4.5f;
    static constexpr float kFocusLerp = 0.1f;
    static constexpr float kFocusDone = 0.001f;
    static constexpr float kPinchDelay = 0.01f;
    static constexpr float kStartDelay = 0.1f;

    void Start() override;
    void LateUpdate() override;
    // Focuses on the transform (nothing in the game calls it).
    void SetFocusTarget(engine::SceneObject* _Target);
    void ResetPos() {}

    engine::SceneObject* m_ScaleCenter = nullptr;
    engine::SceneObject* m_MoveCenter = nullptr;
    engine::SceneObject* m_trTestFlagPoint = nullptr;
    engine::SceneObject* m_AreaFocusTarget = nullptr;
    float m_fCurScale = 1;
    float m_PrevFingerDistance = 0;
    float m_OtherActionDelay = kStartDelay;
    engine::Vector3 m_vMoveOffset;
    bool m_FirstTouchMove = true;
    bool m_FirstTouchScale = true;
    bool m_FocusingTargetUpate = false;
    bool m_isReset = true;

private:
    bool StepFocus();
    void StepDrag();
    bool StepPinch();
    engine::Vector3 ToWorld(const engine::Vector3& screen);
    static bool StageListOpen();
};

}  // namespace game
