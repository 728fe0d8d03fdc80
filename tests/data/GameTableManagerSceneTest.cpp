// The loader as the scene runs it: text assets read by the engine's resources
// from files with CR LF line ends, complaints in the runtime's log.

#include <gtest/gtest.h>

#include "data/GameTableManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "platform/TempFolder.h"

namespace game {
namespace {

class GameTableManagerSceneTest : public ::testing::Test {
protected:
    // The fixture directory macro has to expand to a string literal, because it is joined to
    // "/tables" by literal concatenation. The sink is attached before the component is created, so
    // complaints from its loading are captured.
    GameTableManagerSceneTest() : runtime(clock, engine::RuntimeConfig{GC_TEST_FIXTURE_DIR "/tables"}) {
        runtime.log().AddSink(&sink);
        tables = runtime.CreateObject("Tables")->AddComponent<GameTableManager>();
    }
    // The sink is declared after the runtime and so is destroyed first; it must be detached here
    // while both still exist.
    ~GameTableManagerSceneTest() override { runtime.log().RemoveSink(&sink); }

    engine::ManualClock clock;
    engine::Runtime runtime;
    engine::MemoryLogSink sink;
    GameTableManager* tables = nullptr;
};

TEST_F(GameTableManagerSceneTest, TheSceneStartLoadsTheStartTablesFromTheAssetFolder) {
    EXPECT_TRUE(tables->m_SDT.empty());
    // Adding the component loads nothing yet; the first step starts it, and that start does the
    // loading.
    runtime.Step();
    ASSERT_EQ(tables->m_SDT.size(), 3u);
    EXPECT_NE(tables->Find_SDT_Table("menu_open"), nullptr);
    EXPECT_FALSE(tables->m_SDT[2]);
    EXPECT_TRUE(sink.Contains("GameTable/SDT line 4 skipped: column 2: \"zero\" is not an integer"));
    EXPECT_TRUE(sink.Contains("GameTable/SKT is missing"));
}

TEST_F(GameTableManagerSceneTest, TheBadWordListComesFromTheConfiguredAssetFolder) {
    runtime.Step();
    EXPECT_EQ(tables->m_BadmentList, (std::vector<std::string>{"fixtureword", "secondword"}));
}

TEST(GameTableManagerStartTest, AMissingBadWordListIsAnErrorAtStartUp) {
    // An empty folder stands for an installation without its assets.
    platform::testing::TempFolder empty;
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::RuntimeConfig{empty.path().string()});
    engine::MemoryLogSink sink;
    runtime.log().AddSink(&sink);
    auto* tables = runtime.CreateObject("Tables")->AddComponent<GameTableManager>();
    runtime.Step();
    EXPECT_TRUE(tables->m_BadmentList.empty());
    std::size_t errors = 0;
    // Other start tables are absent here too, so the count filters by both level and text to show
    // that the bad-word list is reported as an error exactly once.
    for (const engine::LogLine& line : sink.lines)
        if (line.level == engine::LogLevel::Error && line.text.find("BadWords.txt is missing") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1u);
    runtime.log().RemoveSink(&sink);
}

TEST_F(GameTableManagerSceneTest, TheFiveLineFileGivesThreeSlots) {
    runtime.Step();
    tables->LoadGameTable(1);
    ASSERT_EQ(tables->m_DRT.size(), 3u);
    EXPECT_EQ(tables->m_DRT[0]->m_Index, 1);
    // The empty line in the middle holds its slot, so the row after it stays at index 2.
    EXPECT_FALSE(tables->m_DRT[1]);
    EXPECT_EQ(tables->m_DRT[2]->RewardCnt, 5);
    EXPECT_EQ(tables->m_ErrorList.GetErrorText(101), "Under maintenance");
}

}  // namespace
}  // namespace game
