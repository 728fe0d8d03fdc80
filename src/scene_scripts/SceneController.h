#pragma once
// A persistent scene singleton that switches scenes through a loading scene:
// LoadLevel loads the loading scene first and, once m_loadDelay seconds have
// passed in it, the scene that was asked for.

#include <string>

#include "engine/Component.h"
#include "scene_scripts/PersistentSingleton.h"

namespace game {

class SceneController : public engine::Component, public PersistentSingleton<SceneController> {
public:
    SceneController() = default;
    SceneController(std::string loadingSceneName, float loadDelay)
        : m_loadDelay(loadDelay), m_loadingSceneName(std::move(loadingSceneName)) {}

    std::string m_previousScene;
    std::string m_nextScene;
    float m_loadDelay = 1;
    float m_loadDelayTimer = 0;
    std::string m_loadingSceneName;

    // Only on the live instance: remembers the scene and loads the loading scene.
    void LoadLevel(const std::string& a_levelName);
    // Loads m_nextScene now (nothing when it is empty).
    void LoadNextScene();

    void Awake() override;
    void Update() override;
};

}  // namespace game
