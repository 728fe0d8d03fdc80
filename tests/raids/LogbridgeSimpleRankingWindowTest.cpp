/*
 * Feeds ranking answers to the small ranking panel and reads the labels of the pooled rows it
 * fills. Row content is tested by calling RES_logbridgeranking directly, while the refresh limit
 * is tested with real clicks, stepped time and a count of the sent requests. InitGUI runs first in
 * each test, before rows or clicks reach the panel.
 */
#include "raids/LogbridgeSimpleRankingWindow.h"

#include <gtest/gtest.h>

#include "raids/SimpleRankingSlot.h"
#include "text/Format.h"
#include "union/UnionScene.h"
#include "widgets/Label.h"
#include "widgets/PooledList.h"

namespace game {
namespace {

class LogbridgeSimpleRankingWindowTest : public ::testing::Test {
protected:
    LogbridgeSimpleRankingWindowTest() { scene.Answer("logbridgeranking", "3"); }
    LogbridgeSimpleRankingWindow& panel() { return *Main::m_LogbridgeSimpleRankingWindow; }
    std::vector<SimpleRankingSlot*> Rows() {
        std::vector<SimpleRankingSlot*> rows;
        const widgets::PooledList& pool = panel().m_Rows.pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i)) rows.push_back(pool.row(i)->GetComponent<SimpleRankingSlot>());
        return rows;
    }

    uniontest::UnionScene scene;
};

TEST_F(LogbridgeSimpleRankingWindowTest, RowsShowRankPointsAndTheRewardOfTheRank) {
    panel().InitGUI();
    std::string body;
    // Rank 1 gets fewer points than the rest on purpose: the rows keep the order of the answer and
    // are numbered by position, not sorted by points.
    for (int i = 0; i < 20; ++i) body += text::Format("id{0}`Player{0}`{1}&", i, i == 0 ? 1234567LL : 5000000000LL);
    ASSERT_EQ(panel().RES_logbridgeranking("1", body), "1");
    const std::vector<SimpleRankingSlot*> rows = Rows();
    ASSERT_EQ(rows.size(), 20u);
    // Indexed by rank minus one: ranks 10 to 16 share 100, and from rank 17 on the reward is 0.
    const char* rewards[] = {"3,000", "1,000", "500", "400", "350", "300", "250", "200", "150", "100",
                             "100",   "100",   "100", "100", "100", "100", "0",   "0",   "0",   "0"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->m_RankingLabel->text(), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->m_RewardJewelCntLabel->text(), rewards[i]) << i;
    }
    EXPECT_EQ(rows[0]->m_PointLabel->text(), "1,234,567");
    EXPECT_EQ(rows[1]->m_PointLabel->text(), "5,000,000,000");  // beyond 32 bits
    // A shorter answer must release the 19 surplus rows, not leave old players below the new one.
    panel().RES_logbridgeranking("1", "id0`Only`5&");
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(LogbridgeSimpleRankingWindowTest, NicknamesAreShownAsTextNotAsMarkup) {
    panel().InitGUI();
    ASSERT_EQ(panel().RES_logbridgeranking("1", "id0`[ff0000]Red`5&id1`Plain`4&"), "1");
    const std::vector<SimpleRankingSlot*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // The opening bracket is written as a bracketed bracket, so the label prints the colour code
    // instead of applying it.
    EXPECT_EQ(rows[0]->m_NameLabel->text(), "[[]ff0000]Red");
    EXPECT_EQ(rows[1]->m_NameLabel->text(), "Plain");
}

TEST_F(LogbridgeSimpleRankingWindowTest, RefreshesComeAtMostOnceInTwoSeconds) {
    panel().InitGUI();
    panel().m_CallOnce = false;
    panel().ClickListReflash();  // in the first 2 s of the game
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_TRUE(scene.Sent("logbridgeranking").empty());
    scene.client.StepSeconds(2.1);
    panel().ClickListReflash();
    scene.client.StepSeconds(1.0);
    panel().ClickListReflash();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_EQ(scene.Sent("logbridgeranking").size(), 1u);
    scene.client.StepSeconds(1.5);
    // About 2.5 s after the accepted click but 1.5 s after the refused one. It goes out, so a
    // refused click does not restart the two-second wait.
    panel().ClickListReflash();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_EQ(scene.Sent("logbridgeranking").size(), 2u);
}

}  // namespace
}  // namespace game
