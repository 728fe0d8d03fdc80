#pragma once
// The main scene "marbletop", as the program and the tests build it: the hub
// on a root object that survives scene loads, the UI root with every window's
// own widgets, every manager and window that exists, each on an object of its
// class name, and the configuration applied (server addresses, key text,
// outside pages, local file folder).  It also registers the 3D scenes the
// scene switching loads by name.
//
// MainScene owns the platform services the scene talks through (analytics,
// HTTP, platform sign-in, device id).  Call Shutdown before the runtime goes,
// and destroy the MainScene after it: the components keep plain pointers to
// the services.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "platform/HttpClient.h"
#include "platform/PlatformSignIn.h"
#include "platform/RewardedAd.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace platform {
class Analytics;
class CurlHttpClient;
class DeviceId;
}  // namespace platform

namespace game {

class BattleCameraManager;
class BattleMapManager;
class Main;

struct MainSceneSettings {
    // The game server's request addresses (the sign-in window's server buttons).
    std::string Server1;
    std::string Server2;
    std::string Server3;
    // The request key text; never logged.
    std::string tempkey;
    // Outside pages: the message box's store and social pages, the options
    // window's question board, review page and maker page.
    std::string StorePageUrl;
    std::string SocialPageUrl;
    std::string QAPageUrl;
    std::string ReviewPageUrl;
    std::string MakerPageUrl;
    // The link a friend invitation carries.
    std::string FriendInviteUrl;
    // The folder of the local files (options, typed id, device id).
    std::filesystem::path dataFolder;
    // Offer the typed-id sign-in (developer builds only).
    bool typedIdSignIn = false;
    platform::HttpClientSettings http;
    platform::PlatformSignInSettings signIn;
    // The rewarded advertisement stand-in: whether it plays and how it ends.
    platform::RewardedAdSettings rewardedAd;
    // Platform sign-ins complete in the frames; false: only when
    // signIn().Poll() delivers them (tests that do not sign in).
    bool deliverSignIns = true;
    // Start in the logo scene, which loads "marbletop" when its animation
    // ends (the program); false: build "marbletop" at once (the tests).
    bool startWithLogo = false;
};

class MainScene {
public:
    static constexpr const char* kSceneName = "marbletop";
    static constexpr const char* kUIRootName = "UI Root (2D)";
    static constexpr const char* kLobbyRootName = "LobbyRoot";
    static constexpr const char* kStageRootName = "StageRoot";

    // Registers the scenes, then loads "marbletop" and runs the hub's
    // start-up, or, with startWithLogo, loads the logo scene, after which
    // "marbletop" is built at the end of the frame the logo ends in.
    MainScene(engine::Runtime& runtime, MainSceneSettings settings);
    ~MainScene();
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    // Ends the requests in flight and detaches the services from the runtime.
    void Shutdown();

    // Whether "marbletop" is built; the accessors below need it.
    bool built() const { return m_main != nullptr; }
    Main& main() const { return *m_main; }
    engine::SceneObject& root() const;
    engine::SceneObject& uiRoot() const;
    platform::Analytics& analytics() const { return *m_analytics; }
    platform::CurlHttpClient& http() const { return *m_http; }
    platform::PlatformSignIn& signIn() const { return *m_signIn; }
    platform::DeviceId& deviceId() const { return *m_deviceId; }
    platform::RewardedAd& rewardedAd() const { return *m_rewardedAd; }
    const MainSceneSettings& settings() const { return m_settings; }

    // Adds a manager or window of the scene: a class with widgets gets its own
    // object under the UI root with the widgets its builder makes; any other
    // class an object under the scene root.
    template <class T>
    static T* AddToScene(engine::SceneObject& root, engine::SceneObject& uiRoot, const char* name) {
        if constexpr (requires(engine::SceneObject& object) { T::BuildWidgets(object); }) {
            engine::SceneObject* object = uiRoot.CreateChild(name);
            T* component = object->AddComponent<T>();
            T::BuildWidgets(*object);
            return component;
        } else {
            return root.CreateChild(name)->AddComponent<T>();
        }
    }

private:
    // The builder of "marbletop".
    void Build(engine::Runtime& runtime);
    void AddComponents(engine::SceneObject& root, engine::SceneObject& uiRoot);
    void Configure();
    static void PlaceCameras(BattleCameraManager& cameras, BattleMapManager& map);
    static void RegisterSurroundings(engine::Runtime& runtime);

    MainSceneSettings m_settings;
    std::unique_ptr<platform::Analytics> m_analytics;
    std::unique_ptr<platform::CurlHttpClient> m_http;
    std::unique_ptr<platform::PlatformSignIn> m_signIn;
    std::unique_ptr<platform::DeviceId> m_deviceId;
    std::unique_ptr<platform::RewardedAd> m_rewardedAd;
    Main* m_main = nullptr;
    bool m_attached = false;
};

}  // namespace game
