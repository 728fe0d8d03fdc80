// The sample data set of the asset folder, loaded by the real component in a
// scene: every table must read without a single complaint, in every language.

#include <gtest/gtest.h>

#include "data/GameTableManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace game {
namespace {

// Runs the manager as a component of a live scene, so the start-up tables arrive through the
// component's own start and the others through LoadGameTable. The log sink is the measure of
// success: a clean load leaves no warning or error in it.
class SampleDataLoadTest : public ::testing::Test {
protected:
    SampleDataLoadTest() : runtime(clock) {
        // The sink must be attached before the component exists, or complaints from the start-up
        // load would be missed.
        runtime.log().AddSink(&sink);
        tables = runtime.CreateObject("GameTableManager")->AddComponent<GameTableManager>();
        runtime.Step();  // the scene starts: the start-up tables load
    }
    // The sink is declared after the runtime and is therefore destroyed first; removing it here
    // keeps the log from holding a pointer to a dead sink.
    ~SampleDataLoadTest() override { runtime.log().RemoveSink(&sink); }

    // Lines are never cleared between loads, so a complaint from language 0 also shows up in the
    // checks for 1 and 2.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : sink.lines)
            if (line.level == engine::LogLevel::Warning || line.level == engine::LogLevel::Error)
                lines.push_back(line.text);
        return lines;
    }

    template <class Row>
    static std::size_t Holes(const TableSlots<Row>& slots) {
        // A hole is a slot without a row. Code that reads a table by position would meet a null
        // there.
        std::size_t holes = 0;
        for (const auto& slot : slots) holes += slot ? 0 : 1;
        return holes;
    }

    // Must stay ahead of the runtime, which is constructed from it.
    engine::ManualClock clock;
    engine::Runtime runtime;
    engine::MemoryLogSink sink;
    // Created in and owned by the scene, so it is not deleted here and is valid as long as the
    // runtime lives.
    GameTableManager* tables = nullptr;
};

TEST_F(SampleDataLoadTest, EveryTableLoadsWithoutComplaintInEveryLanguage) {
    // These five are checked before the first LoadGameTable call, since the scene start alone has
    // to fill them.
    EXPECT_FALSE(tables->m_SDT.empty());
    EXPECT_FALSE(tables->m_SKT.empty());
    EXPECT_FALSE(tables->m_LVT.empty());
    EXPECT_FALSE(tables->m_FAT.empty());
    EXPECT_FALSE(tables->m_LVB.empty());
    // The same manager is loaded again for each language, so this also covers loading over tables
    // that are already filled.
    for (int language : {0, 1, 2}) {
        tables->LoadGameTable(language);
        EXPECT_EQ(Complaints(), std::vector<std::string>{}) << "language " << language;
        EXPECT_FALSE(tables->m_ErrorList.entries().empty());
        EXPECT_FALSE(tables->m_CHT.empty());
        EXPECT_FALSE(tables->m_MIT.empty());
        EXPECT_FALSE(tables->m_MIX.empty());
        EXPECT_FALSE(tables->m_BUF.empty());
        EXPECT_FALSE(tables->m_WMT.empty());
        EXPECT_FALSE(tables->m_SST.empty());
        EXPECT_FALSE(tables->m_ACV.empty());
        EXPECT_FALSE(tables->m_SHT.empty());
        EXPECT_FALSE(tables->m_CTT.empty());
        EXPECT_FALSE(tables->m_SUT.empty());
        EXPECT_FALSE(tables->m_MGT.empty());
        EXPECT_FALSE(tables->m_PST.empty());
        EXPECT_FALSE(tables->m_AZT.empty());
        EXPECT_FALSE(tables->m_RBT.empty());
        EXPECT_FALSE(tables->m_SQT.empty());
        EXPECT_FALSE(tables->m_TKT.empty());
        EXPECT_FALSE(tables->m_DRT.empty());
        EXPECT_FALSE(tables->m_RNT.empty());
        EXPECT_FALSE(tables->m_UAZ.empty());
        EXPECT_FALSE(tables->m_MAT.empty());
        EXPECT_FALSE(tables->m_MIE.empty());
        EXPECT_FALSE(tables->m_URT.empty());
        EXPECT_FALSE(tables->m_QST.empty());
        EXPECT_FALSE(tables->m_RRD.empty());
    }
}

TEST_F(SampleDataLoadTest, TablesReadByPositionHaveNoHoles) {
    tables->LoadGameTable(0);
    EXPECT_EQ(Holes(tables->m_MIT), 0u);
    EXPECT_EQ(Holes(tables->m_RNT), 0u);
    EXPECT_EQ(Holes(tables->m_QST), 0u);
    EXPECT_EQ(Holes(tables->m_ACV), 0u);
    EXPECT_EQ(Holes(tables->m_MIE), 0u);
    EXPECT_EQ(Holes(tables->m_WMT), 0u);
    for (std::size_t k = 0; k < tables->m_BUF.size(); ++k) {
        // Stops at the first hole, because the next line dereferences the slot.
        ASSERT_TRUE(tables->m_BUF[k]) << "option slot " << k;
        EXPECT_EQ(tables->m_BUF[k]->m_BuffIndex, static_cast<int>(k));
    }
}

TEST_F(SampleDataLoadTest, TheFixedTalkStagesAndStartMessagesAreThere) {
    tables->LoadGameTable(1);
    for (int floor : {9999, 10000, 10001}) {
        const StageStateTable* stage = tables->Find_SST_Table(floor);
        ASSERT_NE(stage, nullptr) << floor;
        // Index 1 matches the language passed to the load above.
        EXPECT_FALSE(stage->StageIntroTalk[1].empty()) << floor;
    }
    EXPECT_NE(tables->m_ErrorList.GetErrorText(101), "");
    EXPECT_NE(tables->Find_SDT_Table("menu_open"), nullptr);
}

}  // namespace
}  // namespace game
