/*
 * Drives a controller that changes levels in two steps: LoadLevel stores the target and loads the
 * loading scene, then a timer counted over frames loads the target once the delay has passed. Only
 * the registered instance may do this, so the tests also cover a second copy and an object that
 * was never registered. Scene names and the load count serve as evidence.
 */
#include "scene_scripts/SceneController.h"

#include <gtest/gtest.h>

#include "scene_scripts/SceneScriptFixture.h"

namespace game {
namespace {

class SceneControllerTest : public testing::SceneScriptFixture {
protected:
    // A copy made while an instance lives is gone when this returns: use the name then.
    SceneController* Make(std::string loading = "Loading", float delay = 1, const char* name = "Scenes") {
        return runtime.CreateObject(name)->AddComponent<SceneController>(std::move(loading), delay);
    }
};

TEST_F(SceneControllerTest, LoadsThroughTheLoadingSceneAfterTheDelay) {
    runtime.scenes().LoadScene("MainMenu");
    SceneController* controller = Make();
    Frame();
    controller->LoadLevel("Level1");
    EXPECT_EQ(ActiveScene(), "Loading");
    EXPECT_EQ(controller->m_previousScene, "MainMenu");
    Frames(28, 1.0 / 30);  // 0.93 s: not yet past the delay
    EXPECT_EQ(ActiveScene(), "Loading");
    // Now 32 frames of 1/30 s have run, about 1.07 s, which is past the delay of 1 s.
    Frames(4, 1.0 / 30);
    EXPECT_EQ(ActiveScene(), "Level1");
    EXPECT_EQ(controller->m_loadDelayTimer, 0);
    EXPECT_EQ(SceneController::Instance(runtime), controller);
}

TEST_F(SceneControllerTest, NoLoadingSceneNameStoresTheSceneAndLoadsNothing) {
    SceneController* controller = Make("");
    controller->LoadLevel("Level1");
    // Two seconds pass, twice the delay, so the timer does not load the stored scene either.
    Frames(60);
    EXPECT_EQ(controller->m_nextScene, "Level1");
    EXPECT_EQ(runtime.scenes().loadCount(), 0);
}

TEST_F(SceneControllerTest, EmptyNextSceneKeepsTheLoadingSceneAndResetsTheTimer) {
    SceneController* controller = Make();
    runtime.scenes().LoadScene("Loading");
    Frames(45);  // 1.5 s: passed the delay once
    EXPECT_EQ(ActiveScene(), "Loading");
    // The timer starts over after passing 1 s; had it kept counting it would read about 1.5 here.
    EXPECT_LT(controller->m_loadDelayTimer, 1.0f);
}

TEST_F(SceneControllerTest, SecondCopyDestroysItselfAndCannotLoad) {
    SceneController* first = Make();
    Frame();
    Make("Other", 1, "Copy");
    EXPECT_EQ(runtime.sceneRoot().Find("Copy"), nullptr);
    Frame();
    EXPECT_EQ(SceneController::Instance(runtime), first);
    EXPECT_EQ(first->m_loadingSceneName, "Loading");
    SceneController stray("Loading", 1);  // never made the instance
    // Neither a load nor a stored name results, unlike the empty loading name case, which still
    // keeps the target.
    stray.LoadLevel("Level1");
    EXPECT_EQ(runtime.scenes().loadCount(), 0);
    EXPECT_EQ(stray.m_nextScene, "");
}

}  // namespace
}  // namespace game
