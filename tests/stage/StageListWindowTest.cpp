/*
 * Signs a player in at a chosen highest cleared floor and checks what the stage list, the world
 * map and the story badge make of it. Floors count from 0 with ten to an area, so a floor's area
 * and row follow from its number. The tests cover a partly cleared area, a reward that is paid,
 * the largest possible floor and the order of story chapters.
 */
#include "stage/StageListWindow.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/ActivityRows.h"
#include "data/ValueController.h"
#include "stage/StageListSlot.h"
#include "stage/StageRoomFixture.h"
#include "stage/StoryQuestLobbyWindow.h"
#include "stage/WorldMapWindow.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace game::stagetest {
namespace {

class StageListWindowTest : public StageRoomFixture {
protected:
    StageListWindow& list() { return *Main::m_StageListWindow; }
    void OpenArea(int area) { list().OpenWindow(Main::m_GameTableManager->Find_WMT_Table(area)); }
};

TEST_F(StageListWindowTest, RowsShowTheirLockAndTheAreaCountsItsClearedStages) {
    // Floor 38 is the highest cleared. Area 3 holds floors 30 to 39, so nine of its ten are done
    // and row 9, floor 39, comes next.
    SignIn(38);
    OpenArea(3);
    ASSERT_TRUE(list().m_isVisible);
    EXPECT_EQ(list().m_StageClearState->text(), "스테이지클리어보상 9/10");
    EXPECT_EQ(list().m_StageClearGetRubyLabel->text(), "2,300");
    EXPECT_FALSE(list().m_RewardGetAble);
    StageListSlot& next = *list().m_SlotList[9];  // floor 39, the next to play
    EXPECT_TRUE(next.m_isEnterable);
    EXPECT_TRUE(next.m_NewMark->activeSelf());
    EXPECT_FALSE(next.m_ClearMarkObj->activeSelf());
    EXPECT_EQ(next.m_StageNameLabel->text(), "4 - 10");
    StageListSlot& cleared = *list().m_SlotList[2];
    EXPECT_TRUE(cleared.m_ClearMarkObj->activeSelf());
    // Nine of ten cleared: the reward is refused with its message and nothing is sent.
    list().ClickGetClearReward();
    // The steps give a request time to go out, so the empty list below means something.
    client.Step(2);
    EXPECT_EQ(Main::m_MessageBoxManager->m_CurWindowInfo.exp, StageListWindow::kNotAllClearedText);
    EXPECT_TRUE(RequestsFor("getstageclearruby").empty());

    OpenArea(4);
    EXPECT_FALSE(list().m_SlotList[0]->m_isEnterable);  // floor 40 lies beyond the next stage
    // Labels count from 1 where indexes count from 0: area 4, row 7 reads 5 - 8.
    EXPECT_EQ(list().m_SlotList[7]->m_StageNameLabel->text(), "5 - 8");
}

TEST_F(StageListWindowTest, AllTenClearedPaysTheAreaRewardOnce) {
    // Floors 0 to 9 are the whole of area 0, so its reward is due.
    SignIn(9);
    OpenArea(0);
    EXPECT_TRUE(list().m_RewardGetAble);
    EXPECT_EQ(list().m_StageClearGetRubyLabel->text(), "2,000");
    // Read before the click, since the payment changes the player's balance.
    const std::int64_t jewels = game.player().jewels;
    list().ClickGetClearReward();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(client.userData().m_JewelController->GetValue(), jewels + 2000);
    EXPECT_EQ(Main::m_GameTableManager->m_StageMineState[0], 1);
    EXPECT_FALSE(list().m_GetRewardBtnObj->activeSelf());
}

TEST_F(StageListWindowTest, AHighestClearedFloorAtTheTopOfTheIntRangeOpensEveryTabAndRow) {
    SignIn();
    // Adding one to this value to find the next floor would overflow an int, so locks and marks
    // must be worked out without that sum.
    client.userData().m_UserInfo.m_iMaxClearStageIndex = INT_MAX;
    WorldMapWindow& map = *Main::m_WorldMapWindow;
    map.OpenWindow();
    ASSERT_TRUE(map.m_isVisible);
    for (int d = 0; d < WorldMapWindow::kDiffCount; ++d) {
        EXPECT_TRUE(map.m_DiffBtns[static_cast<std::size_t>(d)]->isEnabled()) << d;
        EXPECT_FALSE(map.m_DiffBtnsLockObj[static_cast<std::size_t>(d)]->activeSelf()) << d;
    }
    OpenArea(3);
    for (StageListSlot* row : list().m_SlotList) {
        EXPECT_TRUE(row->m_isEnterable);
        EXPECT_TRUE(row->m_ClearMarkObj->activeSelf());
        EXPECT_FALSE(row->m_NewMark->activeSelf());
    }
    EXPECT_EQ(list().m_StageClearState->text(), "스테이지클리어보상 10/10");
}

TEST_F(StageListWindowTest, StoryChaptersAreOfferedInTableOrder) {
    SignIn(25);
    StoryQuestLobbyWindow& badge = *Main::m_StoryQuestLobbyWindow;
    // With -1 no chapter's reward has been taken, so both cleared chapters count as left.
    badge.SetServerLastGetSQTIndex(-1);
    // Chapters 0 and 1 are cleared; chapter 1 waits for chapter 0's reward.
    EXPECT_EQ(badge.FindLastStoryQuestTable()->m_Index, 0);
    EXPECT_EQ(badge.GetLeftGetableRewardCnt(), 2);
    badge.SetServerLastGetSQTIndex(1);
    EXPECT_EQ(badge.FindLastStoryQuestTable()->m_Index, 2);
    EXPECT_EQ(badge.GetLeftGetableRewardCnt(), 0);
    // An index past the last chapter leaves none to offer, even with a very high cleared floor,
    // and the badge hides.
    badge.SetServerLastGetSQTIndex(1000);
    client.userData().m_UserInfo.m_iMaxClearStageIndex = 100000;
    EXPECT_EQ(badge.FindLastStoryQuestTable(), nullptr);
    badge.UpdateWindow();
    EXPECT_FALSE(badge.m_isVisible);
}

}  // namespace
}  // namespace game::stagetest
