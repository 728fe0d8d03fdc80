/*
 * Runs a splash image through its stages on a manual clock: wait, fade in, hold, then optionally
 * fade out and load the next scene. The material's alpha shows the current stage, and the scene
 * name or load count shows how it ended. Other cases leave out the fade-out, leave out the next
 * scene, or name one that is not registered.
 */
#include "scene_scripts/SplashScreen.h"

#include <gtest/gtest.h>

#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "scene_scripts/SceneScriptFixture.h"

namespace game {
namespace {

class SplashScreenTest : public testing::SceneScriptFixture {
protected:
    SplashScreen* Make(SplashScreen::Setup setup) {
        engine::SceneObject* object = runtime.CreateObject("Splash");
        renderer = object->AddComponent<engine::Renderer>();
        // Full alpha and uneven channels make it visible that the splash replaces the alpha alone.
        renderer->material().SetColor({0.5f, 0.25f, 1, 1});
        return object->AddComponent<SplashScreen>(std::move(setup));
    }
    float Alpha() const { return renderer->material().color().a; }

    engine::Renderer* renderer = nullptr;
};

TEST_F(SplashScreenTest, CreationTakesTheColourWithTheStartAlphaAndSetsTheCursor) {
    SplashScreen::Setup setup;
    setup.enableCursor = false;
    Make(setup);
    // No frame has run yet, so both effects come from adding the component.
    EXPECT_EQ(renderer->material().color(), engine::Color(0.5f, 0.25f, 1, 0));
    EXPECT_FALSE(runtime.screen().cursorVisible());
}

TEST_F(SplashScreenTest, WaitsFadesHoldsFadesOutAndLoadsTheNextScene) {
    runtime.scenes().LoadScene("Splash");
    SplashScreen::Setup setup;
    setup.nextScene = "MainMenu";
    Make(setup);
    Frame();
    const double dt = 0.05;
    // The steps below add up to 1.9, 2.4, 2.9, 5.9 and 6.9 s, apart from the opening frame.
    Frames(38, dt);  // 1.9 s: still waiting
    EXPECT_EQ(Alpha(), 0);
    Frames(10, dt);  // into the fade-in
    EXPECT_GT(Alpha(), 0.5f);
    Frames(10, dt);
    EXPECT_EQ(Alpha(), 1);
    Frames(60, dt);  // 3 s of holding
    EXPECT_EQ(ActiveScene(), "Splash");
    Frames(20, dt);  // the fade-out ends and the next scene loads
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(SplashScreenTest, AMissingNextSceneIsReportedOnceAndTheSplashStops) {
    // The load is attempted from two places, after a fade-out and directly after the hold, so both
    // settings are tried.
    for (bool fadeOut : {true, false}) {
        SCOPED_TRACE(fadeOut);
        logSink.Clear();
        SplashScreen::Setup setup;
        setup.fadeOut = fadeOut;
        setup.nextScene = "NoSuchScene";
        SplashScreen* splash = Make(setup);
        Frames(300, 0.05);  // 15 s: well past the fade-out
        // A splash that tried again on every frame would log the name many times over.
        EXPECT_EQ(logSink.Count("NoSuchScene"), 1u);
        EXPECT_FALSE(splash->m_fade);
        // Removes this splash before the next pass creates another object of the same name.
        splash->gameObject().Destroy();
        Frame();
    }
}

TEST_F(SplashScreenTest, WithoutNextSceneItStopsAfterOneCycle) {
    SplashScreen* splash = Make({});
    Frames(200, 0.05);  // 10 s
    EXPECT_FALSE(splash->m_fade);
    EXPECT_EQ(Alpha(), 0);
    // The stage is back at its start value, so only the cleared m_fade keeps a second cycle from
    // beginning.
    EXPECT_EQ(splash->m_fadeStatus, SplashScreen::kFadeIn);
    EXPECT_EQ(runtime.scenes().loadCount(), 0);
}

TEST_F(SplashScreenTest, NoFadeOutAndNoNextSceneStaysOpaque) {
    SplashScreen::Setup setup;
    setup.fadeOut = false;
    Make(setup);
    Frames(200, 0.05);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(runtime.scenes().loadCount(), 0);
}

TEST_F(SplashScreenTest, NoFadeOutShowsTheLoadingTextAndLoads) {
    engine::SceneObject* text = runtime.CreateObject("LoadingText");
    auto* textRenderer = text->AddComponent<engine::Renderer>();
    // Starts hidden, so being enabled at the end proves that the splash switched it on.
    textRenderer->SetEnabled(false);
    // The text must survive the change to Level1, because its renderer is read afterwards.
    text->DontDestroyOnLoad();
    SplashScreen::Setup setup;
    setup.fadeOut = false;
    setup.nextScene = "Level1";
    setup.loadingText = text;
    Make(setup);
    Frames(200, 0.05);
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_TRUE(textRenderer->enabled());
}

}  // namespace
}  // namespace game
