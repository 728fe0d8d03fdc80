#pragma once
// A persistent scene singleton that keeps a few values alive across scene
// loads: the device id, the music and effects switches (stored as the plain
// preferences "Music" and "Effects", 1 on / 0 off, missing reads as on), a
// free "player can move" flag, the internet flag and the pointer's last world
// position.  At creation it installs the check keys of the tamper-checked
// preferences once.  The back key goes back to the scene "MainMenu", or
// quits there.
//
// What the scene supplies is given at construction (AddComponent runs the
// creation step at once): the preference stores, the device id, the check
// keys from the configuration and the network reachability probe.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "scene_scripts/PersistentSingleton.h"

namespace game {

class EncryptedPlayerPrefs;
class PreferenceStore;

class ConstantObj : public engine::Component, public PersistentSingleton<ConstantObj> {
public:
    static constexpr const char* kMusicKey = "Music";
    static constexpr const char* kEffectsKey = "Effects";
    static constexpr const char* kMainMenuScene = "MainMenu";

    struct Setup {
        PreferenceStore* preferences = nullptr;         // none: the switches are not stored
        EncryptedPlayerPrefs* encryptedPrefs = nullptr;  // where the check keys go
        std::vector<std::string> checkKeys;              // from the configuration
        std::function<std::string()> deviceId;           // the device's unique id
        std::function<bool()> reachable;                 // LAN or carrier network reachable
        bool debug = false;
        bool deletePlayerPrefs = false;
    };

    ConstantObj() = default;
    explicit ConstantObj(Setup setup);

    bool m_debug = false;
    bool m_deletePlayerPrefs = false;
    bool m_init = true;
    std::string m_uniqueID;
    bool m_isConnectedToInternet = false;
    std::string m_sceneAfterLoading;
    bool m_musicEnabled = true;
    bool m_effectsEnabled = true;
    bool m_playerCanMove = true;
    engine::Vector3 m_mousePosScreenToWorldPos;

    const std::string& GetUniqueID() const { return m_uniqueID; }
    bool IsConnectedToInternet() const { return m_isConnectedToInternet; }
    bool GetMusicEnabled() const { return m_musicEnabled; }
    bool GetEffectsEnabled() const { return m_effectsEnabled; }
    engine::Vector3 GetMousePositionScreenToWorldPoint() const { return m_mousePosScreenToWorldPos; }

    // Only on the live instance: set the flag and store it.
    void SetMusicEnabled(bool a_val);
    void SetEffectsEnabled(bool a_val);
    void SetPlayerCanMove(bool a_value);
    // True on any object but the live instance.
    bool GetPlayerCanMove() const;

    void LoadConstants();
    void RefreshCheckInternetConnection();

    void PauseMusic(bool /*a_pause*/) {}
    void GameOver(bool /*a_didWin*/, int /*a_score*/) {}

    void Awake() override;
    void Update() override;

private:
    bool IsLive() const { return isInstance(); }
    void StoreSwitch(const char* key, bool on);
    bool ReadSwitch(const char* key) const;

    Setup m_setup;
};

}  // namespace game
