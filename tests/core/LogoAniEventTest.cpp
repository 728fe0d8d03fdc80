/*
 * Checks that the logo script loads the main scene when it receives the animation's end message
 * and not before, using two small registered scenes in place of the real ones.
 */
#include "core/LogoAniEvent.h"

#include <gtest/gtest.h>

#include "engine/EngineTestFixture.h"
#include "engine/Scenes.h"

namespace game {
namespace {

// A logo scene holding the script, and a stand-in main scene that counts its builds.
class LogoAniEventTest : public enginetest::EngineTestFixture {
protected:
    LogoAniEventTest() {
        runtime.scenes().Register("Logo", [this](engine::Runtime& target) {
            logo = target.CreateObject("LogoAni");
            logo->AddComponent<LogoAniEvent>();
        });
        runtime.scenes().Register("marbletop", [this](engine::Runtime& target) {
            ++mainBuilds;
            target.CreateObject("MainRoot");
        });
        // Comes after both registrations, so the scene names are known before anything asks for
        // them.
        runtime.scenes().LoadScene("Logo");
    }
    const std::string& ActiveScene() { return runtime.scenes().activeSceneName(); }

    // Set while the logo scene is built. The object leaves with that scene, so use the pointer
    // before the main scene loads.
    engine::SceneObject* logo = nullptr;
    int mainBuilds = 0;
};

TEST_F(LogoAniEventTest, NothingLoadsUntilTheAnimationEnds) {
    Frames(90);
    EXPECT_EQ(ActiveScene(), "Logo");
    EXPECT_EQ(mainBuilds, 0);
}

TEST_F(LogoAniEventTest, TheEndEventLoadsTheMainSceneInPlaceOfTheLogoScene) {
    Frame();
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->SendMessage("EndLogoAniEvent"));
    Frame();
    EXPECT_EQ(ActiveScene(), "marbletop");
    EXPECT_EQ(mainBuilds, 1);
    EXPECT_EQ(runtime.FindActive("LogoAni"), nullptr);
    EXPECT_NE(runtime.FindActive("MainRoot"), nullptr);
}

}  // namespace
}  // namespace game
