/*
 * Registers two scenes whose builders write to a journal, then loads them by name to check what a
 * load destroys, what it builds and when it takes place. The journal is shared by the builders and
 * the component that reports its own destruction, so its order shows the order of the load's
 * steps.
 */
#include "engine/Scenes.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/SceneObject.h"

using namespace engine;
using enginetest::Journal;

namespace {

// OnDestroy writes through the journal pointer without a check, so whoever adds this component
// must set the pointer before the object can be destroyed.
class Mortal : public Component {
public:
    Journal* journal = nullptr;
    void OnDestroy() override { journal->push_back("destroyed " + gameObject().name()); }
};

class Loader : public Component {
public:
    std::string target;
    void Update() override {
        if (target.empty()) return;
        runtime().scenes().LoadScene(target);
        // Clearing the target makes this a single request; otherwise Update would ask for the same
        // scene again in the next frame.
        target.clear();
    }
};

class ScenesTest : public enginetest::EngineTestFixture {
protected:
    ScenesTest() {
        runtime.scenes().Register("lobby", [this](Runtime& rt) {
            rt.CreateObject("lobby object")->AddComponent<Mortal>()->journal = &journal;
            journal.push_back("built lobby");
        });
        runtime.scenes().Register("battle", [this](Runtime& rt) {
            rt.CreateObject("battle object");
            journal.push_back("built battle");
        });
    }
};

TEST_F(ScenesTest, LoadKeepsObjectsMarkedToSurviveAndRunsTheBuilder) {
    auto* hub = runtime.CreateObject("hub");
    hub->DontDestroyOnLoad();
    // The child is not marked itself: it survives because its parent is.
    auto* hubChild = hub->CreateChild("hub child");
    runtime.scenes().LoadScene("lobby");
    EXPECT_EQ(runtime.scenes().activeSceneName(), "lobby");
    // Drops the "built lobby" entry, so the comparison below covers the second load alone.
    journal.clear();
    runtime.scenes().LoadScene("battle");
    EXPECT_EQ(journal, (Journal{"destroyed lobby object", "built battle"}));
    EXPECT_EQ(runtime.FindActive("hub"), hub);
    EXPECT_EQ(runtime.FindActive("hub child"), hubChild);
    EXPECT_EQ(runtime.FindActive("lobby object"), nullptr);
    EXPECT_NE(runtime.FindActive("battle object"), nullptr);
    EXPECT_EQ(runtime.scenes().activeSceneName(), "battle");
}

TEST_F(ScenesTest, UnknownSceneIsLoggedAndChangesNothing) {
    runtime.scenes().LoadScene("lobby");
    runtime.scenes().LoadScene("nowhere");
    EXPECT_EQ(runtime.scenes().activeSceneName(), "lobby");
    EXPECT_NE(runtime.FindActive("lobby object"), nullptr);
    EXPECT_TRUE(logSink.Contains("nowhere"));
}

TEST_F(ScenesTest, LoadAskedForDuringAFrameHappensAtItsEnd) {
    auto* keeper = runtime.CreateObject("keeper");
    keeper->DontDestroyOnLoad();
    auto* loader = keeper->AddComponent<Loader>();
    loader->target = "lobby";
    Frame();
    EXPECT_EQ(runtime.scenes().activeSceneName(), "lobby");
    EXPECT_EQ(runtime.scenes().loadCount(), 1);
    EXPECT_FALSE(runtime.scenes().pendingLoad().has_value());
}

}  // namespace
