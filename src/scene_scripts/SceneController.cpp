#include "scene_scripts/SceneController.h"

#include "engine/Scenes.h"

namespace game {

void SceneController::Awake() { ClaimInstance(); }

void SceneController::LoadLevel(const std::string& a_levelName) {
    if (!isInstance()) return;
    m_nextScene = a_levelName;
    m_loadDelayTimer = 0;
    if (m_loadingSceneName.empty()) return;
    engine::Scenes& scenes = runtime().scenes();
    m_previousScene = scenes.activeSceneName();
    scenes.LoadScene(m_loadingSceneName);
}

void SceneController::LoadNextScene() {
    m_loadDelayTimer = 0;
    if (!m_nextScene.empty()) runtime().scenes().LoadScene(m_nextScene);
}

void SceneController::Update() {
    if (!isInstance()) return;
    // Without a loading scene name there is no loading scene to wait in (an
    // engine that has loaded no scene yet also reports an empty name).
    if (m_loadingSceneName.empty() || runtime().scenes().activeSceneName() != m_loadingSceneName) return;
    m_loadDelayTimer += runtime().time().deltaTime;
    if (m_loadDelayTimer > m_loadDelay) LoadNextScene();
}

}  // namespace game
