// The hand-over of the sign-in texts: each text kept by the login answer
// reaches its one owner, and the steps that depend on each other run in order
// (the lobby badge is counted after the achievement states are loaded, the
// running summon takes the grade first and the start time second).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/AchievementListWindow.h"
#include "core/Main.h"
#include "data/ActivityRows.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "heroes/SummonManager.h"
#include "text/ToText.h"

namespace game {
namespace {

// "f(0),f(1),...,f(count-1)": one entry per table position.
std::string Positions(std::size_t count, const std::function<std::string(std::size_t)>& entry) {
    // No positions give an empty text, without a stray comma.
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += (i ? "," : "") + entry(i);
    return text;
}

// The values of one int field over the first rows of a table, joined by ','.
template <class Row, class Field>
std::string FirstValues(const TableSlots<Row>& rows, Field Row::*field, std::size_t count) {
    std::string text;
    // An empty slot prints "-", so a hole in the table keeps its place and shows as a mismatch
    // instead of shifting the values after it. A table shorter than count gives a shorter text.
    for (std::size_t i = 0; i < count && i < rows.size(); ++i)
        text += (i ? "," : "") + (rows[i] ? text::ToString((*rows[i]).*field) : std::string("-"));
    return text;
}

class UserDataInitServerDataTest : public ::testing::Test {
protected:
    // The tables are reached through Main::m_GameTableManager, so the client is built and stepped
    // once before they are loaded.
    UserDataInitServerDataTest() {
        client.Step();
        tables().LoadGameTable(0);
    }
    GameTableManager& tables() { return *Main::m_GameTableManager; }
    UserData& user() { return client.userData(); }

    harness::ClientHarness client;
};

TEST_F(UserDataInitServerDataTest, EachKeptTextReachesItsOwner) {
    GameTableManager& t = tables();
    // The cases below expect values from positions 0 and 1, and m_MIX[1] is indexed directly, so a
    // shorter table ends the test here.
    ASSERT_GE(t.m_ACV.size(), 2u);
    ASSERT_GE(t.m_MIX.size(), 2u);
    ASSERT_GE(t.m_MIT.size(), 2u);
    ASSERT_GE(t.m_RNT.size(), 2u);
    ASSERT_GE(t.m_QST.size(), 2u);
    ASSERT_GE(t.m_SUT.size(), 2u);
    ASSERT_GE(t.m_MIE.size(), 2u);
    // The album case dereferences this row without a check of its own.
    ASSERT_NE(t.Find_CHT_Table(1), nullptr);

    // Each text has values no other text has, so a text sent to the wrong
    // owner shows in two places.
    user().m_ArchievementStateServerData = Positions(t.m_ACV.size(), [](std::size_t i) { return std::to_string(100 + i); });
    // The remainder gives 0 for the first row and 1 for the second, so swapped rows would show.
    user().m_ArchievementStarStateServerData = Positions(t.m_ACV.size(), [](std::size_t i) { return std::to_string(i % 2); });
    user().m_EquipHaveStateServerData = Positions(t.m_MIX.size(), [](std::size_t i) { return std::to_string(200 + i); });
    user().m_ItemStateServerData = Positions(t.m_MIT.size(), [](std::size_t i) { return std::to_string(300 + i); });
    user().m_RuneStateServerData = Positions(t.m_RNT.size(), [](std::size_t i) { return std::to_string(400 + i); });
    user().m_QuestStateServerData = Positions(t.m_QST.size(), [](std::size_t i) { return std::to_string(2 + i % 2); });
    // The second entry is the 1 that the album case expects on character 1.
    user().m_CharAlbumServerData = "0,1";
    user().m_SummonStoneStateServerData = Positions(t.m_SUT.size(), [](std::size_t i) { return std::to_string(500 + i); });
    // The grade and the start time are plain numbers, not lists. A grade of -1 would mean that no
    // summon is running.
    user().m_iSummonStoneGradeServerData = 1;
    user().m_iSummonStartTimeServerData = 1700000000;
    user().m_MineAddLevelServerState = Positions(t.m_MIE.size(), [](std::size_t i) { return std::to_string(600 + i); });
    user().m_MineStartTimeSeverState = Positions(t.m_MIE.size(), [](std::size_t i) { return std::to_string(1700000700 + i); });
    user().m_StageMineSeverState = "7,8,9";

    // The kept texts have to be set before this call, which hands them to their owners.
    user().InitServerData();

    struct Case {
        const char* owner;
        std::function<std::string()> actual;
        std::string expected;
    };
    // The expected values are the base of each text plus the position: equipment at position 1 is
    // 200 + 1 = 201, the second mine start is 1700000700 + 1. The lambdas read the owners when the
    // loop below runs, after the hand-over.
    const Case cases[] = {
        {"achievement counts", [&] { return FirstValues(t.m_ACV, &AchievementTable::m_CurCnt, 2); }, "100,101"},
        {"achievement rewards taken", [&] { return FirstValues(t.m_ACV, &AchievementTable::m_CurGetRewardCnt, 2); }, "0,1"},
        {"owned equipment", [&] { return text::ToString(t.m_MIX[1]->m_isHave[0]); }, "201"},
        {"materials", [&] { return FirstValues(t.m_MIT, &MaterialItemTable::m_CurCnt, 2); }, "300,301"},
        {"runes", [&] { return FirstValues(t.m_RNT, &RuneTable::m_CurCnt, 2); }, "400,401"},
        {"quests", [&] { return FirstValues(t.m_QST, &QuestTable::m_CurQuestState, 2); }, "2,3"},
        {"album", [&] { return text::ToString(t.Find_CHT_Table(1)->m_InAlbum); }, "1"},
        {"summon stones", [&] { return FirstValues(t.m_SUT, &SummonStoneTable::m_CurCnt, 2); }, "500,501"},
        {"summon grade", [&] { return text::ToString(Main::m_SummonManager->m_CurSummonStoneGrade); }, "1"},
        {"summon start", [&] { return text::ToString(Main::m_SummonManager->m_SummonStartTime); }, "1700000000"},
        {"mine levels", [&] { return FirstValues(t.m_MIE, &MineTable::m_iAddLevel, 2); }, "600,601"},
        {"mine start times", [&] { return FirstValues(t.m_MIE, &MineTable::m_fMineStartTime, 2); }, "1700000700,1700000701"},
        {"stage mines", [&] { return text::ToString(t.m_StageMineState[2]); }, "9"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.owner;
    // The state is not among the texts; it follows from the grade and the start time handed over
    // together.
    EXPECT_EQ(Main::m_SummonManager->m_SummonState, SummonState::Summoning);
}

TEST_F(UserDataInitServerDataTest, TheBadgeCountsTheAchievementStatesJustLoaded) {
    GameTableManager& t = tables();
    ASSERT_FALSE(t.m_ACV.empty());
    AchievementListWindow& achievements = *Main::m_AchievementListWindow;
    // Recounts on the freshly loaded tables and pins the badge to 0, so a count left from earlier
    // cannot pass for the new one.
    achievements.UpdateNoticeOnly();
    ASSERT_EQ(achievements.m_LobbyNoticeCnt, 0);

    // Every row reached a hundred steps and took no reward.
    user().m_ArchievementStateServerData = Positions(t.m_ACV.size(), [&](std::size_t i) {
        // A row that needs 5 gets 500. An empty slot still gets its "0", otherwise the entries
        // after it would land one row too early.
        return std::to_string(t.m_ACV[i] ? t.m_ACV[i]->NeedCnts * 100 : 0);
    });
    user().m_ArchievementStarStateServerData = Positions(t.m_ACV.size(), [](std::size_t) { return std::string("0"); });
    user().InitServerData();

    // The expected number depends on the table's contents, so it is summed from the rows after the
    // load. A badge counted before the states arrived would still show the old number.
    int claimable = 0;
    for (const auto& row : t.m_ACV)
        if (row) claimable += row->AvailableRewardCnt();
    // With nothing to claim, the comparison below would hold even for a badge that was not
    // recounted.
    ASSERT_GT(claimable, 0);
    EXPECT_EQ(achievements.m_LobbyNoticeCnt, claimable);
}

TEST_F(UserDataInitServerDataTest, NoSummonRunningLeavesTheSummonIdle) {
    // A start time is given although the grade is -1: the time alone must not start a summon.
    user().m_iSummonStoneGradeServerData = -1;
    user().m_iSummonStartTimeServerData = 1700000000;
    user().InitServerData();
    EXPECT_EQ(Main::m_SummonManager->m_CurSummonStoneGrade, -1);
    EXPECT_EQ(Main::m_SummonManager->m_SummonState, SummonState::None);
}

}  // namespace
}  // namespace game
