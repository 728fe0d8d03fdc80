/*
 * Loads small in-memory site and raid boss tables through the shared fixture and checks the
 * records that come out. Each test fills the asset map first, then calls LoadGameTable, then looks
 * records up by index, since the lookups see just what that call parsed.
 */
#include "data/SiteRows.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace game {
namespace {

using tabletest::Table;

class ConquestSiteRowTest : public tabletest::TableFixture {
protected:
    static std::string Site(int index, int level) {
        return std::to_string(index) + "|" + std::to_string(level) + "|1|2|3|k|e|j|x";
    }
    // All four tables get identical rows, so any difference between their records comes from the
    // loading code, not the data.
    void LoadSites() {
        for (const char* code : {"AZT", "UAZ", "URT", "RRD"})
            assets[std::string("GameTable/") + code] = Table({"h", Site(0, 30), Site(5, 35), Site(6, 36)});
        tables.LoadGameTable(0);
    }
};
class RaidBossTableTest : public tabletest::TableFixture {};

TEST_F(ConquestSiteRowTest, UnionSitesRewardByIndexAndTheOthersNothing) {
    LoadSites();
    // The rows hold no such amounts; they follow from the index, and no straight line fits all
    // three.
    const std::pair<int, int> rewards[] = {{0, 300}, {5, 1800}, {6, 9000}};
    for (auto [index, ruby] : rewards) {
        EXPECT_EQ(tables.Find_UAZ_Table(index)->m_RewardRubyCnt, ruby) << index;
        EXPECT_EQ(tables.Find_URT_Table(index)->m_RewardRubyCnt, ruby) << index;
        EXPECT_EQ(tables.Find_AZT_Table(index)->m_RewardRubyCnt, 0) << index;
        EXPECT_EQ(tables.Find_RRD_Table(index)->m_RewardRubyCnt, 0) << index;
    }
}

TEST_F(ConquestSiteRowTest, EachTableKeepsItsLevelUnderItsOwnName) {
    LoadSites();
    EXPECT_EQ(tables.Find_AZT_Table(5)->m_AzitMonsterLevel, 35);
    EXPECT_EQ(tables.Find_UAZ_Table(5)->m_UnionAzitMonsterLevel, 35);
    EXPECT_EQ(tables.Find_URT_Table(5)->m_UnionRaidMonsterLevel, 35);
    EXPECT_EQ(tables.Find_RRD_Table(5)->m_RandomRaidMonsterLevel, 35);
    EXPECT_EQ(tables.Find_AZT_Table(5)->m_GoldDropBonus, 2);
    EXPECT_EQ(tables.Find_RRD_Table(6)->m_Name[1], "e");
    // Both rows say level 30, yet the hit points differ fivefold by table.
    EXPECT_DOUBLE_EQ(tables.Find_AZT_Table(0)->m_MaxHP, 10000000.0);
    EXPECT_DOUBLE_EQ(tables.Find_RRD_Table(0)->m_MaxHP, 50000000.0);
    EXPECT_EQ(tables.Find_AZT_Table(7), nullptr);
}

TEST_F(RaidBossTableTest, AnAttackCostsTwoTicketsPerIndexPlusTwo) {
    // The blank middle row still takes a slot, hence size 3, and index 3 is found by its value.
    // Its cost is 3 x 2 + 2 = 8.
    assets["GameTable/RBT"] = Table({"h", "0|10|100|1|222|boss0|k|e|j|x", "|", "3|40|400|1|223|boss3|k|e|j|x"});
    tables.LoadGameTable(0);
    ASSERT_EQ(tables.m_RBT.size(), 3u);
    EXPECT_EQ(tables.Find_RBT_Table(0)->m_NeedCouponCnt, 2);
    EXPECT_EQ(tables.Find_RBT_Table(3)->m_NeedCouponCnt, 8);
    EXPECT_EQ(tables.Find_RBT_Table(3)->m_BossCHTIndex, 223);
    EXPECT_EQ(tables.Find_RBT_Table(3)->m_isClear, 0);
}

}  // namespace
}  // namespace game
