#pragma once
// Fades its object's renderer colour ("_Color") in, holds it, fades it out and
// then loads the next scene.  With the default timings and a next scene it
// waits 2 s, fades in over 0.5 s, holds a little over 3 s, fades out over
// 0.5 s and loads m_nextScene.  The object needs a Renderer before this
// component is added (the colour is read at creation).

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "widgets/ObjectRef.h"

namespace game {

class SplashScreen : public engine::Component {
public:
    static constexpr const char* kFadeIn = "FadeIn";
    static constexpr const char* kFadeOut = "FadeOut";

    struct Setup {
        bool enableCursor = false;
        std::string nextScene;
        bool fadeOut = true;
        engine::SceneObject* loadingText = nullptr;
    };

    SplashScreen() = default;
    explicit SplashScreen(Setup setup)
        : m_enableCursor(setup.enableCursor),
          m_nextScene(std::move(setup.nextScene)),
          m_fadeOut(setup.fadeOut),
          m_loadingText(setup.loadingText) {}

    bool m_enableCursor = false;
    std::string m_nextScene;
    float m_nextSceneTimer = 3;
    bool m_fadeInOnceOnly = true;
    bool m_fade = true;
    float m_fadeInSpeed = 2;
    float m_timer = 0;
    engine::Color m_color{1, 1, 1, 0};
    float m_alphaStartVal = 0;
    float m_timeToWaitOnInit = 2;
    float m_timerToWaitTimer = 0;
    std::string m_fadeStatus = kFadeIn;
    bool m_fadeOut = true;
    widgets::ObjectRef m_loadingText;

    void Awake() override;
    void Update() override;

private:
    void WriteColor();
    void LoadNext();
};

}  // namespace game
