/*
 * Poses the battle camera for the stage type and then lets it trail the target unit. Each
 * LateUpdate passes the camera's world position through SmoothFollow::Step, writes the result back
 * and turns the camera to the returned point. The easing state lives in m_LerpPos between frames.
 */
#include "battle/BattleCameraManager.h"

#include <algorithm>

#include "battle/BattleStageRules.h"
#include "battle/Heron.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {

engine::Vector3 SmoothFollow::Step(engine::Vector3& _CameraPosition, float _DeltaTime) {
    if (targetHeron == nullptr) return _CameraPosition;
    const engine::Vector3 target = targetHeron->gameObject().worldPosition();
    const float wanted = target.y + height;
    const float eased = m_LerpPos.y + (wanted - m_LerpPos.y) * std::min(1.0f, heightDamping * _DeltaTime);
    const float t = std::min(1.0f, 0.5f * _DeltaTime);
    // The camera moves towards the point stored by the previous step; the new point is stored only
    // afterwards. With a step of 0.1 s it covers 5% of the way, while the stored height closes 20%
    // of its gap at damping 2. Capping both factors at 1 keeps a long frame from overshooting.
    _CameraPosition = _CameraPosition + (m_LerpPos - _CameraPosition) * t;
    m_LerpPos = engine::Vector3{target.x, eased, target.z - distance};
    return engine::Vector3{target.x, target.y + flookatHeight, fTargetX};
}

void BattleCameraManager::InitBattleCamera() {
    if (m_BattleCamera == nullptr) return;
    engine::Transform& pose = m_BattleCamera->gameObject().transform();
    if (BattleStageRules::isRaidType()) {
        pose.localPosition = engine::Vector3{-4, 3, 0.6f};
        pose.localEulerAngles = engine::Vector3{16, 91, 0};
    } else {
        pose.localPosition = engine::Vector3{-1.98f, 0.86f, -2.79f};
        pose.localEulerAngles = engine::Vector3{5.6f, 37.22f, 0};
    }
    const StageType type = BattleStageRules::Type();
    // This must follow the choice above, since it overwrites whichever pose was set there.
    if (type == StageType::UnionRaid || type == StageType::TestUnionRaid || type == StageType::RandomRaid) {
        pose.localPosition = engine::Vector3{-12, 6, 0.6f};
        pose.localEulerAngles = engine::Vector3{16, 91, 0};
    }
}

bool BattleCameraManager::ShockCamera(float /*_Strength*/) const {
    return BattleStageRules::isOptionOn(OptionTypeIndex::BattleEffect);
}

void BattleCameraManager::LateUpdate() {
    if (m_BattleCamera == nullptr || m_SmoothFollow.targetHeron == nullptr) return;
    engine::SceneObject& camera = m_BattleCamera->gameObject();
    // Without a parent, or when its pose cannot be followed, the world-space calls below do the
    // same work.
    if (camera.parent() != nullptr && m_BattleCameraParentPose.Follow(*camera.parent())) {
        FollowTarget(camera, m_BattleCameraParentPose);
        return;
    }
    engine::Vector3 position = camera.worldPosition();
    m_LookAt = m_SmoothFollow.Step(position, runtime().time().deltaTime);
    camera.SetWorldPosition(position);
    camera.LookAt(m_LookAt);
}

// What worldPosition, SetWorldPosition and LookAt give, with the parent's
// chain looked at once: the follower's step moves no object.
void BattleCameraManager::FollowTarget(engine::SceneObject& camera, const engine::SceneObjectPose& parentPose) {
    engine::Vector3& local = camera.transform().localPosition;
    engine::Vector3 position = parentPose.TransformPoint(local);
    m_LookAt = m_SmoothFollow.Step(position, runtime().time().deltaTime);
    // local refers to the camera's own transform, so this moves it. The direction below is
    // measured from the new position and must come after.
    local = parentPose.InverseTransformPoint(position);
    camera.LookAlong(parentPose.InverseTransformDirection(m_LookAt - parentPose.TransformPoint(local)));
}

}  // namespace game
