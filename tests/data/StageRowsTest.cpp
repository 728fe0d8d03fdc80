/*
 * Feeds hand-written rows for areas, stages, monster groups and mines to the table loader and
 * checks the values it derives from them. Area rows matter twice: each closes the level range of
 * the one before it, and stages draw level, map, group and name from the area that their floor
 * number falls in. One LoadGameTable call resolves both, so a test must put every row it needs
 * into the asset map beforehand.
 */
#include "data/StageRows.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace game {
namespace {

using tabletest::Row;
using tabletest::Table;

class WorldMapTableTest : public tabletest::TableFixture {};
class StageStateTableTest : public tabletest::TableFixture {};
class MonsterGroupTableTest : public tabletest::TableFixture {};
class MineTableTest : public tabletest::TableFixture {};

// An area row: index, names, minimum level, tickets, difficulty, group, map.
std::string Area(int index, int minLevel, int group = 1000, int map = 1) {
    return Row({std::to_string(index), "k", "e", "j", "x", std::to_string(minLevel), "1", "0", std::to_string(group),
                std::to_string(map)},
               10);
}

// A stage row with the given floor, monster level, map and group, no talk.
std::string Stage(int floor, int monsterLevel = -1, int map = -1, int group = -1) {
    return Row({std::to_string(floor), "0", "1", "2", "3", std::to_string(monsterLevel), std::to_string(map),
                std::to_string(group), "-1", "-1"},
               18, "");
}

TEST_F(WorldMapTableTest, EachAreaEndsBelowTheNextAndTheLastAt250) {
    assets["GameTable/WMT"] = Table({"h", Area(0, 1), Area(1, 11), Area(2, 21)});
    tables.LoadGameTable(0);
    ASSERT_EQ(tables.m_WMT.size(), 3u);
    // The end is the next area's minimum less one: 11 - 1 = 10, then 21 - 1 = 20. With no
    // successor, the last area falls back to 250.
    EXPECT_EQ(tables.m_WMT[0]->m_EnterMaxLevel, 10);
    EXPECT_EQ(tables.m_WMT[1]->m_EnterMaxLevel, 20);
    EXPECT_EQ(tables.m_WMT[2]->m_EnterMaxLevel, 250);
    EXPECT_EQ(tables.Find_WMT_Table(1)->m_UseMGTIndex, 1000);
}

TEST_F(WorldMapTableTest, AHoleInTheAreasIsReportedInsteadOfReadThrough) {
    assets["GameTable/WMT"] = Table({"h", Area(0, 1), "|", Area(2, 21)});
    tables.LoadGameTable(0);
    ASSERT_EQ(tables.m_WMT.size(), 3u);
    EXPECT_EQ(tables.m_WMT[0]->m_EnterMaxLevel, 250);
    EXPECT_TRUE(sink.Contains("GameTable/WMT line 3 holds no area"));
}

TEST_F(StageStateTableTest, AStageTakesItsLevelMapAndGroupFromItsArea) {
    // Area 6 is there to end area 5 at level 30; without it the range would run to 250 and floor
    // 53 would get another level.
    assets["GameTable/WMT"] = Table({"h", Area(5, 21, 1005, 7), Area(6, 31)});
    assets["GameTable/SST"] = Table({"h", Stage(53), Stage(59, 40, 2, 1001)});
    tables.LoadGameTable(0);
    const StageStateTable* stage = tables.Find_SST_Table(53);
    ASSERT_NE(stage, nullptr);
    // Floor 53 splits into area 53 / 10 = 5 and position 53 % 10 = 3. The name shows both counted
    // from one, giving "6 - 4".
    EXPECT_EQ(stage->m_WMTCategory, 5);
    EXPECT_EQ(stage->m_MapSubIndex, 3);
    EXPECT_EQ(stage->m_iMonsterLevel, 24);  // 21 + trunc(10 / 10 x 3)
    // The grade comes from the computed level, 24 / 10 = 2, not from the -1 in the row.
    EXPECT_EQ(stage->m_DropSummonStoneGrade, 2);
    EXPECT_EQ(stage->m_StageName, "6 - 4");
    EXPECT_EQ(stage->m_NeedTicketCnt, 1);
    EXPECT_EQ(stage->m_UseMapIndex, 7);
    EXPECT_EQ(stage->m_iMGT_Index, 1005);
    EXPECT_EQ(stage->m_DropItemIndex, (std::array<int, 4>{1, 2, 3, 0}));
    EXPECT_EQ(stage->m_CustomBoss, -1);

    const StageStateTable* last = tables.Find_SST_Table(59);
    ASSERT_NE(last, nullptr);
    // Values given in the stage row win over the area's 21, 7 and 1005.
    EXPECT_EQ(last->m_iMonsterLevel, 40);
    EXPECT_EQ(last->m_UseMapIndex, 2);
    EXPECT_EQ(last->m_iMGT_Index, 1001);
    EXPECT_EQ(last->m_StageName, "6 - 10");
}

TEST_F(StageStateTableTest, SummonStoneGradeIsTheTensOfTheLevelUpToFour) {
    assets["GameTable/WMT"] = Table({"h", Area(0, 1)});
    assets["GameTable/SST"] = Table({"h", Stage(1, 65), Stage(2, 47), Stage(3, 39), Stage(4, 9)});
    tables.LoadGameTable(0);
    // Level 65 would give 6 but is capped at 4, while 9 has no tens and gives 0.
    const std::pair<int, int> cases[] = {{1, 4}, {2, 4}, {3, 3}, {4, 0}};
    for (auto [floor, grade] : cases) EXPECT_EQ(tables.Find_SST_Table(floor)->m_DropSummonStoneGrade, grade) << floor;
}

TEST_F(StageStateTableTest, TicketCostIsTwoFromFloor8006) {
    // Floors 8005 and 8006 share area 800, so the change in cost depends on the floor and not on
    // the area. The areas must be present, because a stage without one gets no cost at all.
    assets["GameTable/WMT"] = Table({"h", Area(800, 50), Area(1000, 1)});
    assets["GameTable/SST"] = Table({"h", Stage(8005), Stage(8006), Stage(10001)});
    tables.LoadGameTable(0);
    EXPECT_EQ(tables.Find_SST_Table(8005)->m_NeedTicketCnt, 1);
    EXPECT_EQ(tables.Find_SST_Table(8006)->m_NeedTicketCnt, 2);
    EXPECT_EQ(tables.Find_SST_Table(10001)->m_NeedTicketCnt, 2);
}

TEST_F(StageStateTableTest, AStageWithoutAnAreaKeepsItsUnsetValues) {
    // Floor 9999 would belong to area 999, which is not loaded. The cost stays 0 although the
    // floor is past 8006, so the derived fields are filled in only once an area is found.
    assets["GameTable/SST"] = Table({"h", Stage(9999)});
    tables.LoadGameTable(0);
    const StageStateTable* stage = tables.Find_SST_Table(9999);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_iMonsterLevel, -1);
    EXPECT_EQ(stage->m_UseMapIndex, -1);
    EXPECT_EQ(stage->m_MapSubIndex, 0);
    EXPECT_EQ(stage->m_NeedTicketCnt, 0);
    EXPECT_EQ(stage->m_DropSummonStoneGrade, 0);
    EXPECT_EQ(stage->m_StageName, "");
}

TEST_F(StageStateTableTest, TalkCellsGiveOneLineListPerLanguage) {
    // Cells 10 to 13 hold the intro talk and 14 onwards the end talk, one cell per language. The
    // quotes let a cell span a line break, and each line inside becomes one list entry. An empty
    // cell and a bare "x" both give an empty list.
    std::string line = Row({"9999", "0", "0", "0", "0", "1", "1", "1", "0", "-1", "\"speech=안녕\nface=1\"",
                            "\"speech=hi\"", "", "x", "\"end=1\""},
                           18, "");
    assets["GameTable/SST"] = Table({"h", line});
    tables.LoadGameTable(0);
    const StageStateTable* stage = tables.Find_SST_Table(9999);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->StageIntroTalk[0], (std::vector<std::string>{"speech=안녕", "face=1"}));
    EXPECT_EQ(stage->StageIntroTalk[1], (std::vector<std::string>{"speech=hi"}));
    EXPECT_TRUE(stage->StageIntroTalk[2].empty());
    EXPECT_TRUE(stage->StageIntroTalk[3].empty());
    EXPECT_EQ(stage->StageEndTalk[0], (std::vector<std::string>{"end=1"}));
    EXPECT_TRUE(stage->TutorialTalk[0].empty());
}

TEST_F(StageStateTableTest, ANewRecordHasTheDefaultsBattleModesRelyOn) {
    StageStateTable fresh;
    EXPECT_EQ(fresh.m_CustomBoss, -1);
    EXPECT_EQ(fresh.m_CustomMap, -1);
    EXPECT_EQ(fresh.m_DropItemIndex, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(fresh.StageIntroTalk[0].empty());
}

TEST_F(MonsterGroupTableTest, TheFirstEmptyWaveAfterTheFirstEndsTheGroup) {
    // After index and name come five wave cells. Group 1 stops at its blank fourth wave, so
    // monster 7 is dropped and the count is 2 + 1 + 3 = 6.
    assets["GameTable/MGT"] = Table({"h", "1|three|1,2|3|4,5,6||7", "2|five|1|2|3|4|5,6", "3|late||8|||",
                                     "4|one|9||||"});
    tables.LoadGameTable(0);

    const MonsterGroupTable* three = tables.Find_MGT_Table(1);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->m_MonsterLines.size(), 3u);
    EXPECT_EQ(three->m_ActiveLineCnt, 3);
    EXPECT_EQ(three->m_MonsterCnt, 6);
    EXPECT_FALSE(three->m_MonsterLines[1].m_isEndLine);
    EXPECT_TRUE(three->m_MonsterLines[2].m_isEndLine);
    EXPECT_EQ(three->m_MonsterLines[2].m_MonsterIndexes, (std::vector<int>{4, 5, 6}));

    const MonsterGroupTable* five = tables.Find_MGT_Table(2);
    ASSERT_EQ(five->m_MonsterLines.size(), 5u);
    EXPECT_EQ(five->m_ActiveLineCnt, 5);
    EXPECT_EQ(five->m_MonsterCnt, 6);
    // With no blank wave to stop at, the fifth wave itself carries the end mark.
    EXPECT_TRUE(five->m_MonsterLines[4].m_isEndLine);
    EXPECT_FALSE(five->m_MonsterLines[3].m_isEndLine);

    const MonsterGroupTable* late = tables.Find_MGT_Table(3);
    ASSERT_EQ(late->m_MonsterLines.size(), 2u);
    // A blank first wave does not end the group; it is kept as an empty line and still counts as
    // active, so monster 8 sits in the second.
    EXPECT_TRUE(late->m_MonsterLines[0].m_MonsterIndexes.empty());
    EXPECT_EQ(late->m_MonsterLines[1].m_MonsterIndexes, (std::vector<int>{8}));
    EXPECT_TRUE(late->m_MonsterLines[1].m_isEndLine);
    EXPECT_EQ(late->m_ActiveLineCnt, 2);

    const MonsterGroupTable* one = tables.Find_MGT_Table(4);
    ASSERT_EQ(one->m_MonsterLines.size(), 1u);
    EXPECT_TRUE(one->m_MonsterLines[0].m_isEndLine);
    EXPECT_EQ(one->m_ActiveLineCnt, 1);
}

TEST_F(MineTableTest, MinesReadTheirColumnsAndStartLocked) {
    assets["GameTable/MIE"] = Table({"h", "0|19|1|88|mine", "1|29|2|89|mine2"});
    // Filling the asset map parses nothing by itself, so a lookup before the load gives null.
    EXPECT_EQ(tables.Find_MIE_Table(0), nullptr);  // not loaded yet
    tables.LoadGameTable(0);
    const MineTable* mine = tables.Find_MIE_Table(1);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->m_iOpenStageIndex, 29);
    EXPECT_EQ(mine->m_iMITIndex, 89);
    // The row has no cell for the added level or the start time; both begin at 0.
    EXPECT_EQ(mine->m_iAddLevel, 0);
    EXPECT_EQ(mine->m_fMineStartTime, 0);
}

}  // namespace
}  // namespace game
