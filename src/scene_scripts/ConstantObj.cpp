/*
 * Holds the values that outlive a scene and handles the pointer and back key each frame. Awake
 * claims the single instance and then loads the constants; the methods that change state do
 * nothing on an object that is not that instance. The switches are held in members for reading and
 * written to the preference store when set.
 */
#include "scene_scripts/ConstantObj.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "scene_scripts/EncryptedPlayerPrefs.h"
#include "scene_scripts/PreferenceStore.h"
#include "scene_scripts/SceneController.h"

namespace game {

ConstantObj::ConstantObj(Setup setup)
    : m_debug(setup.debug), m_deletePlayerPrefs(setup.deletePlayerPrefs), m_setup(std::move(setup)) {}

void ConstantObj::Awake() {
    // An object that fails to claim the instance stops here, before it could delete the stored
    // preferences.
    if (!ClaimInstance()) return;
    // Deleting comes before loading, so the switches are read from the emptied store and come out
    // as on.
    if (m_deletePlayerPrefs && m_setup.preferences != nullptr) m_setup.preferences->DeleteAll();
    LoadConstants();
}

void ConstantObj::LoadConstants() {
    if (!IsLive()) return;
    // The device id and the check keys are handled on the first load only; later calls just read
    // the switches and probe the network again.
    if (m_init) {
        if (m_setup.deviceId) m_uniqueID = m_setup.deviceId();
        if (m_setup.encryptedPrefs != nullptr) m_setup.encryptedPrefs->InstallKeys(m_setup.checkKeys);
    }
    m_init = false;
    m_musicEnabled = ReadSwitch(kMusicKey);
    m_effectsEnabled = ReadSwitch(kEffectsKey);
    RefreshCheckInternetConnection();
}

void ConstantObj::RefreshCheckInternetConnection() {
    if (!IsLive()) return;
    if (m_setup.reachable && m_setup.reachable()) m_isConnectedToInternet = true;
}

void ConstantObj::SetMusicEnabled(bool a_val) {
    if (!IsLive()) return;
    m_musicEnabled = a_val;
    StoreSwitch(kMusicKey, a_val);
}

void ConstantObj::SetEffectsEnabled(bool a_val) {
    if (!IsLive()) return;
    m_effectsEnabled = a_val;
    StoreSwitch(kEffectsKey, a_val);
}

void ConstantObj::SetPlayerCanMove(bool a_value) {
    if (IsLive()) m_playerCanMove = a_value;
}

bool ConstantObj::GetPlayerCanMove() const { return IsLive() ? m_playerCanMove : true; }

void ConstantObj::Update() {
    if (!IsLive()) return;
    engine::Runtime& rt = runtime();
    engine::Input& input = rt.input();
    if (engine::Camera* camera = engine::Camera::Main(rt)) {
        const bool touching = input.touchCount() > 0;
        if (input.pointerHeld() || touching) {
            // A touch takes precedence over the pointer. With neither pressed, the last world
            // position stays.
            engine::Vector3 screen = touching ? input.GetTouch(0).position : input.pointerPosition();
            screen.z = 0;
            m_mousePosScreenToWorldPos = camera->ScreenToWorldPoint(screen);
        }
    }
    if (input.GetBackKeyDown()) {
        if (rt.scenes().activeSceneName() == kMainMenuScene) rt.application().Quit();
        else if (SceneController* controller = SceneController::Instance(rt)) controller->LoadLevel(kMainMenuScene);
    }
}

void ConstantObj::StoreSwitch(const char* key, bool on) {
    if (m_setup.preferences != nullptr) m_setup.preferences->SetInt(key, on ? 1 : 0);
}

// Without a store, or with the key missing, the switch is on; otherwise every value except 0
// counts as on.
bool ConstantObj::ReadSwitch(const char* key) const {
    return m_setup.preferences == nullptr || m_setup.preferences->GetInt(key, 1) != 0;
}

}  // namespace game
