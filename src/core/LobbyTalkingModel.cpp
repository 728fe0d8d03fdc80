/*
 * Runs a talk balloon and keeps the object over a 3D model on screen. StartTalk and HideTalk set
 * two timers, and StepBalloon, called from Update, acts on them; a hidden balloon therefore
 * appears at a later step, not at the call. Derived classes fill and empty the model root through
 * AttachModel and RemoveModel, and learn of a balloon's end through OnBalloonHidden.
 */
#include "core/LobbyTalkingModel.h"

#include "battle/BattleCameraManager.h"
#include "core/LobbyFeatureWindows.h"
#include "core/Main.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Label.h"

namespace game {

void LobbyTalkingModel::Update() {
    if (FollowsModel()) FollowModel();
    StepBalloon(runtime().time().deltaTime);
}

void LobbyTalkingModel::StepBalloon(float deltaTime) {
    if (TalkObj == nullptr) return;
    m_TalkStartLeftTime -= deltaTime;
    if (m_TalkStartLeftTime > 0) return;
    if (!TalkObj->activeSelf()) TalkObj->SetActive(true);
    // A show time below 0 never runs out here, so the balloon stays up.
    if (TalkBoxShowLeftTime < 0) return;
    TalkBoxShowLeftTime -= deltaTime;
    if (TalkBoxShowLeftTime > 0) return;
    TalkBoxShowLeftTime = 0;
    m_TalkStartLeftTime = kTalkRestSeconds;
    OnBalloonHidden();
    TalkObj->SetActive(false);
}

void LobbyTalkingModel::FollowModel() {
    if (m_CharImageRoot == nullptr) return;
    const BattleCameraManager* cameras = Main::m_BattleCameraManager;
    const engine::Camera* lobbyCamera = cameras ? cameras->m_LobbyCamera : nullptr;
    const engine::Camera* uiCamera = cameras ? cameras->m_UICamera : nullptr;
    if (lobbyCamera == nullptr || uiCamera == nullptr) return;
    FollowOnScreen(gameObject(), *m_CharImageRoot, *lobbyCamera, *uiCamera);
}

void LobbyTalkingModel::FollowOnScreen(engine::SceneObject& self, const engine::SceneObject& modelRoot,
                                       const engine::Camera& lobbyCamera, const engine::Camera& uiCamera) {
    self.SetWorldPosition(engine::Camera::Reproject(modelRoot.worldPosition(), lobbyCamera, uiCamera));
}

void LobbyTalkingModel::HideTalk() {
    if (TalkObj == nullptr) return;
    TalkObj->SetActive(false);
    // If the start delay is already over, the next step turns the balloon on and off within one
    // call, runs OnBalloonHidden and begins the rest.
    TalkBoxShowLeftTime = 0;
}

void LobbyTalkingModel::StartTalk(const std::string& text, float delay) {
    ++m_TalkUse;
    m_TalkStartLeftTime = delay;
    // The text changes at once, so a balloon still up shows the new line during its delay too.
    if (TalkLabel != nullptr) TalkLabel->SetText(text);
    TalkBoxShowLeftTime = kTalkShowSeconds;
}

void LobbyTalkingModel::RemoveModel() { Vesk_IDManager::ClearSubObj(m_CharImageRoot); }

void LobbyTalkingModel::AttachModel(engine::SceneObject& model, const std::string& layer) {
    model.SetLayerRecursively(layer);
    if (m_CharImageRoot == nullptr) return;
    model.SetParent(m_CharImageRoot);
    engine::Transform& pose = model.transform();
    // The pose is set after the parenting, so that its values are relative to the root.
    pose.localPosition = engine::Vector3::Zero();
    pose.localEulerAngles = engine::Vector3::Zero();
    pose.localScale = engine::Vector3::One();
    model.SetLayer(m_CharImageRoot->layer());
}

}  // namespace game
