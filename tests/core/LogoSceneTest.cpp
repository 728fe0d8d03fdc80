#include "core/LogoScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lobby.h"
#include "core/LogoAniEvent.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "engine/ClipTimings.h"
#include "engine/EngineTestFixture.h"
#include "engine/Scenes.h"
#include "harness/ClientHarness.h"

namespace game {
namespace {

// The lines of the log that name scene loads, in order.
std::vector<std::string> SceneLoads(const std::vector<engine::LogLine>& lines) {
    std::vector<std::string> loads;
    for (const engine::LogLine& line : lines)
        if (line.text.rfind("scene ", 0) == 0) loads.push_back(line.text);
    return loads;
}

// The client as the program starts it: the logo scene first, the main scene
// when the logo's animation (the clip-timing asset's 2 s) ends, in virtual time.
class LogoSceneTest : public ::testing::Test {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.startWithLogo = true;
        return options;
    }
    const std::string& ActiveScene() { return client.runtime().scenes().activeSceneName(); }
    double Now() { return client.runtime().time().unscaledTime; }

    harness::ClientHarness client{Options()};
};

TEST_F(LogoSceneTest, TheClientOpensOnTheLogoAndLoadsTheMainSceneWhenTheAnimationEnds) {
    EXPECT_EQ(ActiveScene(), LogoScene::kSceneName);
    engine::SceneObject* logo = client.runtime().FindActive(LogoScene::kObjectName);
    ASSERT_NE(logo, nullptr);
    EXPECT_NE(logo->GetComponent<LogoAniEvent>(), nullptr);
    EXPECT_FALSE(client.scene().built());
    EXPECT_EQ(Main::m_Lobby, nullptr);

    // The whole animation plays before anything of the main scene exists.
    while (Now() < 1.9) client.Step();
    EXPECT_EQ(ActiveScene(), LogoScene::kSceneName);
    EXPECT_FALSE(client.scene().built());
    EXPECT_FALSE(client.log().Contains("game flow: "));

    while (Now() < 2.1) client.Step();
    EXPECT_EQ(ActiveScene(), MainScene::kSceneName);
    ASSERT_TRUE(client.scene().built());
    EXPECT_EQ(client.runtime().FindActive(LogoScene::kObjectName), nullptr);
    EXPECT_EQ(Main::m_Lobby, &client.lobby());
    EXPECT_EQ(client.runtime().scenes().loadCount(), 2);
    EXPECT_EQ(SceneLoads(client.log().lines),
              (std::vector<std::string>{"scene Logo loading", "scene marbletop loading"}));
    // The hub has started: the game flow runs.
    EXPECT_TRUE(client.log().Contains("game flow: "));
    EXPECT_FALSE(client.log().Contains("has no EndLogoAniEvent"));
}

TEST_F(LogoSceneTest, TheMainSceneIsBuiltOnceAndStaysAcrossLaterFrames) {
    while (Now() < 2.1) client.Step();
    ASSERT_TRUE(client.scene().built());
    Main* hub = &client.main();
    client.StepSeconds(3);
    EXPECT_EQ(&client.main(), hub);
    EXPECT_EQ(client.runtime().scenes().loadCount(), 2);
    EXPECT_EQ(SceneLoads(client.log().lines).size(), 2u);
}

// The logo scene by itself, with a stand-in main scene.
class LogoSceneClipTest : public enginetest::EngineTestFixture {
protected:
    LogoSceneClipTest() {
        runtime.scenes().Register(LogoAniEvent::kMainSceneName, [this](engine::Runtime&) { ++mainBuilds; });
    }
    // Frames until the main scene is built or the seconds have passed; the time it took.
    double SecondsToMainScene(double limit) {
        while (mainBuilds == 0 && runtime.time().unscaledTime < limit) Frame();
        return runtime.time().unscaledTime;
    }
    int mainBuilds = 0;
};

TEST_F(LogoSceneClipTest, TheAnimationLastsAsTheClipTimingsSay) {
    runtime.clipTimings().Parse("Logo|LogoAni|0.5|0|EndLogoAniEvent@0.5\n");
    LogoScene::Start(runtime);
    EXPECT_EQ(runtime.scenes().activeSceneName(), LogoScene::kSceneName);
    const double seconds = SecondsToMainScene(5);
    EXPECT_EQ(mainBuilds, 1);
    EXPECT_NEAR(seconds, 0.5, 0.05);
    EXPECT_EQ(runtime.scenes().activeSceneName(), LogoAniEvent::kMainSceneName);
}

// A clip entry that could never end the logo falls back to the default length,
// so the start-up never stalls.
TEST_F(LogoSceneClipTest, AClipThatCannotEndTheLogoFallsBackToTheDefaultLength) {
    const struct {
        const char* name;
        const char* table;
    } cases[] = {
        {"no end event", "Logo|LogoAni|0.5|0|\n"},
        {"looping", "Logo|LogoAni|0.5|1|EndLogoAniEvent@0.5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mainBuilds = 0;
        logSink.Clear();
        runtime.clipTimings().Parse(c.table);
        const double start = runtime.time().unscaledTime;
        LogoScene::Start(runtime);
        const double seconds = SecondsToMainScene(start + 10) - start;
        EXPECT_EQ(mainBuilds, 1);
        EXPECT_NEAR(seconds, LogoScene::kDefaultSeconds, 0.05);
        EXPECT_TRUE(logSink.Contains("has no EndLogoAniEvent"));
    }
}

}  // namespace
}  // namespace game
