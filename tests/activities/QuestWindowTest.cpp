/*
 * Runs the quest window over four quests and two materials: which quests are listed, what each row
 * and the lobby badge show, and how the take and claim answers change them. A quest's place in the
 * list depends on its state and the highest cleared stage, and its completion on the material
 * count held. The fixture sets up these shared tables; tests change them, redraw through
 * OpenWindow or UpdateWindow, and read the rows back from the list's pool. Clicks go through a
 * test server, while refused and damaged answers are passed directly to the RES_ methods.
 */
#include "activities/QuestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/QuestListSlot.h"
#include "activities/RewardWindowFixture.h"
#include "data/ActivityRows.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "data/ValueController.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

// State 0 is not taken, 1 is taken and 2 is finished with its reward paid. The open value is the
// highest cleared stage a player needs before the quest is listed.
QuestTable Quest(int index, int open, int dropStage, int material, int need, int ruby, int state = 0) {
    QuestTable quest;
    quest.m_iIndex = index;
    quest.m_OpenMaxClearStageIndex = open;
    quest.m_MITDropStageIndex = dropStage;
    quest.m_NeedMITIndex = material;
    quest.m_NeedMITCnt = need;
    quest.m_RewardRubyCnt = ruby;
    // Name and story hold four texts each. Only the first is filled, and it is the one the rows
    // draw.
    quest.m_QuestName = {"퀘스트" + std::to_string(index), "", "", ""};
    quest.m_QuestStory = {"이야기", "", "", ""};
    quest.m_CurQuestState = state;
    return quest;
}

class QuestWindowTest : public RewardWindowFixture {
protected:
    QuestWindowTest() {
        // Every quest needs 10 of its material. Material 5 stands at 7, so quest 1 falls short;
        // material 6 stands at 10, just enough for the others.
        MaterialItemTable a;
        a.m_iIndex = 5;
        a.m_CurCnt = 7;
        MaterialItemTable b;
        b.m_iIndex = 6;
        b.m_CurCnt = 10;
        tables().m_MIT = {a, b};
        StageStateTable stage;
        stage.m_Floor = 25;
        tables().m_SST = {stage};
        tables().m_QST = {Quest(1, 20, 25, 5, 10, 1500), Quest(2, 0, 25, 6, 10, 300, 1),
                          Quest(3, 0, 12, 6, 10, 100, 2), Quest(4, 0, 30, 6, 10, 100, 0)};
        // One below the 20 that quest 1 needs, so it starts out locked.
        user().m_UserInfo.m_iMaxClearStageIndex = 19;
    }
    QuestWindow& window() { return *Main::m_QuestWindow; }
    // Takes the table position, which is one less than the quest's index here: quest(1) has index
    // 2.
    QuestTable& quest(std::size_t position) { return *tables().m_QST[position]; }
    // Skips the pool's unused rows, so a quest that has left the list is not returned through a
    // row kept for reuse.
    std::vector<QuestListSlot*> Listed() {
        std::vector<QuestListSlot*> listed;
        for (std::size_t i = 0; i < window().m_List.pool().size(); ++i)
            if (window().m_List.pool().isInUse(i)) listed.push_back(window().m_List.pool().row(i)->GetComponent<QuestListSlot>());
        return listed;
    }
    std::vector<int> ListedIndexes() {
        std::vector<int> indexes;
        for (QuestListSlot* slot : Listed()) indexes.push_back(slot->m_pQST->m_iIndex);
        return indexes;
    }
    bool BadgeShown() { return window().m_LobbyNoticeCntLabelRoot->activeSelf(); }
};

TEST_F(QuestWindowTest, OnlyOpenUnfinishedQuestsAreListedInTableOrder) {
    window().OpenWindow();
    EXPECT_TRUE(window().m_isVisible);
    // Quest 1 is locked at stage 19 and quest 3 is finished, which leaves 2 and 4.
    EXPECT_EQ(ListedIndexes(), (std::vector<int>{2, 4}));
    // Reaching the open value exactly is enough: 20 unlocks the quest that needs 20.
    user().m_UserInfo.m_iMaxClearStageIndex = 20;
    window().UpdateWindow();
    EXPECT_EQ(ListedIndexes(), (std::vector<int>{1, 2, 4}));
}

TEST_F(QuestWindowTest, ARowShowsProgressStageAndTheButtonsItsStateAllows) {
    user().m_UserInfo.m_iMaxClearStageIndex = 20;
    window().OpenWindow();
    std::vector<QuestListSlot*> rows = Listed();
    ASSERT_EQ(rows.size(), 3u);
    // Quest 1: open, not taken, 7 of 10.
    EXPECT_EQ(rows[0]->m_QuestNameLabel->text(), "퀘스트1 ( 7 / 10 )");
    // Stage index 25 is shown as 3-6: 25 / 10 + 1 = 3 for the chapter and 25 % 10 + 1 = 6 for the
    // stage within it.
    EXPECT_EQ(rows[0]->m_QuestStoryLabel->text(), "이야기 (스테이지 3-6)");
    EXPECT_EQ(rows[0]->m_RewardRubyCntLabel->text(), "1,500");
    EXPECT_TRUE(rows[0]->m_GetQuestBtnObj->activeSelf());
    EXPECT_FALSE(rows[0]->m_GetRewardBtnObj->activeSelf());
    // Quest 2: taken with 10 of 10: complete.
    EXPECT_FALSE(rows[1]->m_GetQuestBtnObj->activeSelf());
    EXPECT_TRUE(rows[1]->m_GetRewardBtnObj->activeSelf());
    EXPECT_TRUE(quest(1).m_isComplete);
    // Quest 4: not taken with 10 of 10: the take button only.
    EXPECT_TRUE(rows[2]->m_GetQuestBtnObj->activeSelf());
    EXPECT_FALSE(rows[2]->m_GetRewardBtnObj->activeSelf());
    EXPECT_FALSE(quest(3).m_isComplete);
    EXPECT_TRUE(BadgeShown());
    // Quests 2 and 4 both have their materials, but only quest 2 has been taken, so it alone is
    // complete and counted.
    EXPECT_EQ(window().m_LobbyNoticeCntLabel->text(), "1");
}

TEST_F(QuestWindowTest, TheLobbyBadgeWaitsForTheFirstDrawing) {
    // Quest 2 already meets its terms in the tables, yet the badge stays hidden: completion is
    // worked out when the rows are drawn, and no row has been drawn so far.
    window().UpdateLobbyNoticeCnt();
    EXPECT_FALSE(BadgeShown());
    window().OpenWindow();
    window().CloseWindow();
    window().UpdateLobbyNoticeCnt();
    EXPECT_TRUE(BadgeShown());
}

TEST_F(QuestWindowTest, TheDropMaterialIsTheFirstQuestsOfThatStage) {
    // Quests 1 and 2 both drop at stage 25, with materials 5 and 6. The earlier one in the table
    // decides.
    EXPECT_EQ(window().GetStageDropMITIndex(25), 5);
    EXPECT_EQ(window().GetStageDropMITIndex(12), 6);  // finished quests still drop
    // No quest drops at stage 99, and -1 says so.
    EXPECT_EQ(window().GetStageDropMITIndex(99), -1);
}

TEST_F(QuestWindowTest, TheStateTextSetsStatesByPosition) {
    window().LoadQuestStateString("1,2,0,1");
    EXPECT_EQ(quest(0).m_CurQuestState, 1);
    EXPECT_EQ(quest(1).m_CurQuestState, 2);
    EXPECT_EQ(quest(2).m_CurQuestState, 0);
    window().LoadQuestStateString("");
    // Only the first entry is readable, so only quest(0) changes. The "x" leaves quest(1) at 2,
    // and the missing fourth entry leaves quest(3) at 1.
    window().LoadQuestStateString("0,x");  // damaged entries and missing ones keep theirs
    EXPECT_EQ(quest(0).m_CurQuestState, 0);
    EXPECT_EQ(quest(1).m_CurQuestState, 2);
    EXPECT_EQ(quest(3).m_CurQuestState, 1);
}

TEST_F(QuestWindowTest, TakingAQuestRedrawsItsRow) {
    client.server().Handle("getquest", [](const devserver::ServerRequest&) {
        // After the leading 0 come the quest's index and its new state: quest 4 becomes taken.
        return devserver::Reply::Records("1", {{"0", "4", "1"}});
    });
    window().OpenWindow();
    // The list holds quests 2 and 4, so the second row is quest 4. The pointer is used again after
    // the answer, because the quest stays in the same row when redrawn.
    QuestListSlot* row = Listed()[1];
    row->m_GetQuestBtnObj->GetComponent<widgets::Button>()->Click();
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("getquest");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("QuestIndex"), "4");
    EXPECT_EQ(quest(3).m_CurQuestState, 1);
    EXPECT_FALSE(row->m_GetQuestBtnObj->activeSelf());
    // Quest 4 already had 10 of 10, so taking it completes it at once and the reward button
    // replaces the take button.
    EXPECT_TRUE(row->m_GetRewardBtnObj->activeSelf());
}

TEST_F(QuestWindowTest, ClaimingPaysReplacesTheMaterialsAndRemovesTheQuest) {
    client.server().Handle("getquestreward", [](const devserver::ServerRequest&) {
        // The fields name quest 2, its finished state 2, the jewel total 3300 and the material
        // counts. The total replaces the old one, so the quest's own reward of 300 is not added on
        // the client.
        return devserver::Reply::Records("1", {{"0", "2", "2", "3300", "3,0"}});
    });
    window().OpenWindow();
    Listed()[0]->m_GetRewardBtnObj->GetComponent<widgets::Button>()->Click();
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("getquestreward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("QuestIndex"), "2");
    EXPECT_EQ(quest(1).m_CurQuestState, 2);
    EXPECT_EQ(user().m_JewelController->GetValue(), 3300);
    EXPECT_EQ(ListedIndexes(), (std::vector<int>{4}));
    // Quest 2 was the only complete quest. Quest 4 has its materials but was never taken, so
    // nothing is left to count.
    EXPECT_FALSE(BadgeShown());
}

TEST_F(QuestWindowTest, RefusedOrDamagedAnswersChangeNothing) {
    struct Case {
        std::string result, body, returned;
        std::vector<std::string> queued;
    };
    // The last body has a good first record and a damaged second one. Neither may apply, so all
    // records are read before any change is made.
    const Case cases[] = {
        {"0", "", "0", {""}},
        {"2", "", "2", {}},
        {"1", "0`2`2`3300&", "0", {""}},
        {"1", "0`2`2`many`3,0&", "0", {""}},
        {"1", "0`2`2`3300`3,0&0`x`2`3300`3,0&", "0", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ClearQueued();
        user().m_JewelController->SetValue(10);
        EXPECT_EQ(window().RES_GetMailBoxReward(c.result, c.body), c.returned);
        // Both handlers are run on each case. The take answer has fewer fields, so a case with a
        // body uses a damaged take record of its own, while the refusals pass their empty body on
        // unchanged.
        EXPECT_EQ(window().RES_GetQuest(c.result, c.body.empty() ? c.body : "0`2`x&"), c.returned);
        EXPECT_EQ(quest(1).m_CurQuestState, 1);
        EXPECT_EQ(user().m_JewelController->GetValue(), 10);
        EXPECT_EQ(tables().m_MIT[1]->m_CurCnt, 10);
    }
}

}  // namespace
}  // namespace game
