/*
 * Runs the splash as a small state machine over the alpha of m_color. Awake takes the colour from
 * the renderer, and Update waits, raises alpha, holds it and lowers it, writing the colour back
 * through WriteColor. The run ends in LoadNext or, with no next scene, in a stopped or repeated
 * fade.
 */
#include "scene_scripts/SplashScreen.h"

#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Screen.h"

namespace game {

void SplashScreen::Awake() {
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) m_color = renderer->material().color();
    // Only alpha is replaced, so the material's own tint is kept.
    m_color.a = m_alphaStartVal;
    WriteColor();
    runtime().screen().SetCursorVisible(m_enableCursor);
}

void SplashScreen::Update() {
    if (!m_fade) return;
    const float dt = runtime().time().deltaTime;
    m_timerToWaitTimer += dt;
    if (m_timerToWaitTimer < m_timeToWaitOnInit) return;

    if (m_fadeStatus == kFadeIn) {
        m_color.a += m_fadeInSpeed * dt;
        // During the hold alpha climbs past 1 again in each frame and is clamped back, so m_timer
        // counts only once the fade-in is complete.
        if (m_color.a > 1) {
            m_color.a = 1;
            m_timer += dt;
            if (m_timer > m_nextSceneTimer) m_fadeStatus = kFadeOut;
        }
    } else if (m_fadeStatus == kFadeOut) {
        if (m_fadeOut) {
            m_color.a -= m_fadeInSpeed * dt;
            if (m_color.a <= 0) {
                m_color.a = 0;
                if (!m_nextScene.empty()) {
                    LoadNext();
                    return;
                }
                // Without a next scene the fade ends here at alpha 0, or starts again when
                // m_fadeInOnceOnly is false.
                if (m_fadeInOnceOnly) m_fade = false;
                m_fadeStatus = kFadeIn;
            }
        } else if (!m_nextScene.empty()) {
            if (engine::SceneObject* text = m_loadingText.get())
                if (auto* renderer = text->GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
            LoadNext();
            return;
        }
    }
    WriteColor();
}

void SplashScreen::WriteColor() {
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->material().SetColor(m_color);
}

void SplashScreen::LoadNext() {
    engine::Scenes& scenes = runtime().scenes();
    const bool known = scenes.Exists(m_nextScene);
    scenes.LoadScene(m_nextScene);  // an unknown name is logged
    // A next scene that does not exist is reported once: the splash stops
    // where it is instead of trying (and logging) again every frame.
    if (!known) m_fade = false;
}

}  // namespace game
