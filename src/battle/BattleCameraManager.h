#pragma once
// The cameras of the game (registered as Main::m_BattleCameraManager): the UI,
// battle and lobby cameras, the battle camera's pose per stage type, and the
// follower that keeps the battle camera on the ally front-line unit and turns
// it to its look-at point each frame.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObjectPose.h"

namespace engine {
class Camera;
}

namespace game {

class Heron;

// Moves the battle camera after its target unit, each frame after the units moved.
class SmoothFollow {
public:
    Heron* targetHeron = nullptr;
    float distance = 4;
    float height = 1;
    float rotationDamping = 0;  // set with the scene; the follower does not turn by it
    float heightDamping = 2;
    float lefpdamp = 0;  // set with the scene; the easing does not read it
    float flookatHeight = 0.5f;
    engine::Vector3 m_LerpPos;
    float fTargetX = 0;
    // Kept with the scene's follower; no step reads them.
    bool m_bAttacking = false;
    float m_fAttackCheckTime = 0;

    // Moves the camera position towards the eased point and returns where it looks.
    engine::Vector3 Step(engine::Vector3& _CameraPosition, float _DeltaTime);
};

class BattleCameraManager : public engine::Component {
public:
    bool m_InitGUI = false;
    engine::Camera* m_UICamera = nullptr;
    engine::Camera* m_BattleCamera = nullptr;
    engine::Camera* m_LobbyCamera = nullptr;
    SmoothFollow m_SmoothFollow;
    engine::Vector3 m_LookAt;

    void InitGUI() { m_InitGUI = true; }
    // Poses the battle camera for the hub's stage type.
    void InitBattleCamera();
    // A camera shake is shown only while the battle-effect option is on;
    // the answer is that option (no shake is drawn by the battle itself).
    bool ShockCamera(float _Strength) const;

    void LateUpdate() override;

    GC_MESSAGES(engine::Component, engine::Method("InitGUI", &BattleCameraManager::InitGUI))

private:
    // Moves and turns the battle camera through its parent's kept pose.
    void FollowTarget(engine::SceneObject& camera, const engine::SceneObjectPose& parentPose);

    engine::SceneObjectPose m_BattleCameraParentPose;  // of the object the battle camera moves under
};

}  // namespace game
