/*
 * Feeds small in-memory tables through the loader and checks which column lands in which row
 * field, plus the reward arithmetic on rows filled by hand. Assets must be set before the load
 * calls that read them.
 */
#include "data/ActivityRows.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace game {
namespace {

using tabletest::Table;

class AchievementTableTest : public tabletest::TableFixture {};
class QuestTableTest : public tabletest::TableFixture {};

// Taken rewards are subtracted before truncating: step 10, counter 19 and two taken give 1.9 - 2 =
// -0.1, so 0, where cutting 1.9 to 1 first would give -1. The result may be negative, as in 0 - 3
// = -3, and a zero step yields 0 instead of dividing.
TEST_F(AchievementTableTest, AvailableRewardsTruncateTowardZero) {
    struct Case {
        int step, counter, taken, available;
    };
    const Case cases[] = {{10, 35, 2, 1}, {10, 19, 2, 0}, {10, 40, 0, 4}, {5, 0, 3, -3}, {0, 50, 0, 0}};
    for (const Case& c : cases) {
        AchievementTable row;
        row.NeedCnts = c.step;
        row.m_CurCnt = c.counter;
        row.m_CurGetRewardCnt = c.taken;
        EXPECT_EQ(row.AvailableRewardCnt(), c.available) << c.step << " " << c.counter << " " << c.taken;
    }
}

TEST_F(AchievementTableTest, AchievementsLoadInSlotOrder) {
    // Three lines give two rows, as the "h" header is skipped.
    assets["GameTable/ACV"] = Table({"h", "0|10|100|k|e|j|x", "1|5|50|k1|e1|j1|x1"});
    tables.LoadGameTable(0);
    ASSERT_EQ(tables.m_ACV.size(), 2u);
    EXPECT_EQ(tables.m_ACV[1]->NeedCnts, 5);
    EXPECT_EQ(tables.Find_ACV_Table(1)->AchievementTitle[2], "j1");
}

TEST_F(QuestTableTest, QuestsChaptersRewardsAndSpeakersReadTheirColumns) {
    assets["GameTable/QST"] = Table({"h", "3|20|15|88|5|100|k|e|j|x|ks|es|js|xs"});
    assets["GameTable/SQT"] = Table({"h", "1|29|10,20,30,40|k|e|j|x|ks|es|js|xs"});
    assets["GameTable/TKT"] = Table({"h", "0|face_0|k|e|j|x"});
    assets["GameTable/DRT"] = Table({"h", "0|1|30"});
    assets["GameTable/LVB"] = Table({"h", "0|9|2|1"});
    tables.LoadStartTables();
    tables.LoadGameTable(0);
    // Looked up by the 3 in the first column, not by position, since this is the only row.
    const QuestTable* quest = tables.Find_QST_Table(3);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->m_NeedMITIndex, 88);
    EXPECT_EQ(quest->m_RewardRubyCnt, 100);
    EXPECT_EQ(quest->m_QuestStory[1], "es");
    EXPECT_EQ(quest->m_pQuestListSlot, nullptr);
    // The reward list stays unsplit text in the row.
    EXPECT_EQ(tables.Find_SQT_Table(1)->m_Rewards, "10,20,30,40");
    EXPECT_EQ(tables.Find_TKT_Table(0)->ImageFileName, "face_0");
    EXPECT_EQ(tables.m_DRT[0]->RewardCnt, 30);
    EXPECT_EQ(tables.m_LVB[0]->RewardType, 2);
    EXPECT_FALSE(tables.m_LVB[0]->m_AlreadyGet);
}

}  // namespace
}  // namespace game
