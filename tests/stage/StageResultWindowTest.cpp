/*
 * Hands written answers to the result window's RES_StageClear and checks what the client then
 * holds, shows and sends. No battle is fought: the fixture signs in and points the stage at row 1,
 * and the tests fill in the clear flag, the mine index or the server's grant before they call the
 * handler or open the window. The tests of an ordinary clear look at counters and visibility,
 * while the mine tests follow the order of hero card, result and upgrade request over the
 * following frames.
 */
#include "stage/StageResultWindow.h"

#include <gtest/gtest.h>

#include "data/ValueController.h"
#include "heroes/CharCardWindow.h"
#include "stage/StageRoomFixture.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game::stagetest {
namespace {

using devserver::Reply;
using devserver::ServerRequest;

// Fields: gold, start counter, highest cleared floor, stones, hero flag, hero
// row, unique index, grade, experience, options, card game, rubies.
std::string ClearBody(int heroFlag) {
    // A leading 0 stands before the listed fields, so gold is the second part and the hero flag
    // the seventh. With heroFlag 1 the hero card comes before the result.
    return "0`51000`13`11`5,0,0,0,0`" + std::to_string(heroFlag) + "`7`9001`3`0`1,2,3,4`0`1200&";
}

class StageResultWindowTest : public StageRoomFixture {
protected:
    void SetUp() override {
        SignIn();
        // No stage is entered here, so the row and the type of the run are set by hand.
        stage().m_CurStageTable = Row(1);
        stage().m_StageType = StageType::Normal;
    }
    StageResultWindow& result() { return *Main::m_StageResultWindow; }
    const std::string& Shown() { return Main::m_MessageBoxManager->m_CurWindowInfo.exp; }
};

TEST_F(StageResultWindowTest, AClearAnswerUpdatesTheCountersAndOpensTheResult) {
    battle().m_ClientStageStartInfo.m_ItemDropCnt = {2, 0, 1, 0};
    // An applied answer returns its own code. The numbers checked below are the ones in ClearBody:
    // 51000 gold, 13 starts, floor 11 and 1200 rubies.
    EXPECT_EQ(result().RES_StageClear("1", ClearBody(0)), "1");
    EXPECT_EQ(client.userData().m_GoldController->GetValue(), 51000);
    EXPECT_EQ(client.userData().m_UserInfo.m_StageStartCnt, 13);
    EXPECT_EQ(client.userData().m_UserInfo.m_iMaxClearStageIndex, 11);
    EXPECT_EQ(client.userData().m_JewelController->GetValue(), 1200);
    EXPECT_TRUE(result().m_isVisible);
    EXPECT_FALSE(result().m_CardGameRootObj->activeSelf());
    EXPECT_TRUE(result().m_ExitGameRootObj->activeSelf());
    // The last drop entry of the row is always empty after a clear.
    EXPECT_EQ(Row(1)->m_DropItemIndex[3], -1);
}

TEST_F(StageResultWindowTest, AnyOtherCodeOrABadRecordAppliesNothing) {
    const std::int64_t gold = client.userData().m_GoldController->GetValue();
    EXPECT_EQ(result().RES_StageClear("2", ClearBody(0)), "2");
    client.Step(2);
    EXPECT_EQ(Shown(), "RES_StageClear 2");
    // The code is a success but the floor is no number, so the handler returns "0". The gold
    // before it is readable, and the unchanged total below shows that a record is applied whole or
    // not at all.
    EXPECT_EQ(result().RES_StageClear("1", "0`51000`13`eleven`5,0,0,0,0`0`7`9001`3`0`1,2,3,4`0`1200&"), "0");
    // This record ends after the start counter, and too few fields are refused in the same way.
    EXPECT_EQ(result().RES_StageClear("1", "0`51000`13&"), "0");
    EXPECT_EQ(client.userData().m_GoldController->GetValue(), gold);
    EXPECT_FALSE(result().m_isVisible);
}

TEST_F(StageResultWindowTest, ALostMineUpgradeEndsInTheLobbyWithoutAResult) {
    stage().m_isMineUpdateStageIndex = 3;
    // The server's answer is a success in both mine outcomes; this local flag decides whether the
    // upgrade was won.
    battle().m_ClientStageStartInfo.m_isClear = 0;
    ASSERT_EQ(result().RES_StageClear("1", ClearBody(0)), "1");
    client.Step(2);
    EXPECT_EQ(Shown(), StageResultWindow::kMineUpgradeFailed);
    EXPECT_EQ(stage().m_isMineUpdateStageIndex, -1);
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::LOBBY);
    EXPECT_FALSE(result().m_isVisible);
    // Any request still on its way must have gone out before its absence means something.
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_TRUE(RequestsFor("upgrademinestageclear").empty());
}

// A granted hero's card comes first, then the result, then the mine's end.
TEST_F(StageResultWindowTest, AMineUpgradeWithAGrantedHeroEndsAfterTheCardAndTheResult) {
    for (int won : {0, 1}) {
        // Both passes share one client, and the lost pass leaves its failure message behind.
        // Requests, waiting messages and the open box are cleared so that the second pass starts
        // from none.
        client.server().ClearRequests();
        Main::m_MessageBoxManager->m_YesNoWindows.clear();
        if (Main::m_MessageBoxManager->isShow) Main::m_MessageBoxManager->ClickNo();
        stage().m_isMineUpdateStageIndex = 3;
        battle().m_ClientStageStartInfo.m_isClear = won;
        ASSERT_EQ(result().RES_StageClear("1", ClearBody(1)), "1");
        ASSERT_TRUE(client.StepUntilIdle());
        EXPECT_TRUE(Main::m_CharCardWindow->m_isVisible) << won;
        EXPECT_FALSE(result().m_isVisible) << won;
        EXPECT_FALSE(Main::m_MessageBoxManager->isShow) << won;
        EXPECT_TRUE(RequestsFor("upgrademinestageclear").empty()) << won;
        // The next run is no mine upgrade, whatever happens to this one.
        EXPECT_EQ(stage().m_isMineUpdateStageIndex, -1);

        // Nothing taps the card: it has to give way to the result by itself within 200 frames.
        ASSERT_TRUE(client.StepUntil([this] { return result().m_isVisible; }, 200)) << won;
        EXPECT_FALSE(Main::m_CharCardWindow->m_isVisible);
        ASSERT_TRUE(client.StepUntilIdle());
        client.Step(2);
        const std::vector<ServerRequest> upgrades = RequestsFor("upgrademinestageclear");
        if (won == 1) {
            ASSERT_EQ(upgrades.size(), 1u);
            // The stage's index was already back at -1 while the card was showing, so the mine's
            // number must have been kept apart from it for this request.
            EXPECT_EQ(upgrades[0].Value("MineIndex"), "3");
        } else {
            EXPECT_TRUE(upgrades.empty());
            EXPECT_EQ(Shown(), StageResultWindow::kMineUpgradeFailed);
        }
        result().CloseWindow();
        // Opening the result again ends nothing more.
        client.server().ClearRequests();
        result().OpenWindow();
        ASSERT_TRUE(client.StepUntilIdle());
        EXPECT_TRUE(RequestsFor("upgrademinestageclear").empty());
        result().CloseWindow();
    }
}

TEST_F(StageResultWindowTest, AWonMineUpgradeWithoutAHeroIsSentForItsMineAtOnce) {
    stage().m_isMineUpdateStageIndex = 3;
    battle().m_ClientStageStartInfo.m_isClear = 1;
    ASSERT_EQ(result().RES_StageClear("1", ClearBody(0)), "1");
    ASSERT_TRUE(client.StepUntilIdle());
    const std::vector<ServerRequest> upgrades = RequestsFor("upgrademinestageclear");
    ASSERT_EQ(upgrades.size(), 1u);
    EXPECT_EQ(upgrades[0].Value("MineIndex"), "3");
    EXPECT_EQ(stage().m_isMineUpdateStageIndex, -1);
    // Without a hero card a won upgrade goes straight to its request, and the result stays closed.
    EXPECT_FALSE(result().m_isVisible);
}

TEST_F(StageResultWindowTest, AWonRunShowsTheWholeGrant) {
    auto granted = std::make_shared<ServerStageStartInfo>();
    granted->m_DropCoinCnt = 1500;
    granted->m_ExpValue = 300;
    granted->m_StageIndex = 1;
    stage().m_Battle.SetServerStageStartInfo(granted);
    battle().m_ClientStageStartInfo.m_DropCoinCnt = 20;  // picked up only part of it
    battle().m_ClientStageStartInfo.m_isClear = 1;
    // The grant has to be in place before the window opens. A won run shows the granted 1500
    // rather than the 20 picked up, and takes over the granted 300 experience.
    result().OpenWindow();
    EXPECT_EQ(result().m_ObtainedCoinLabel->text(), "1,500");
    EXPECT_EQ(battle().m_ClientStageStartInfo.m_ExpValue, 300);
    EXPECT_EQ(result().m_GetRutyCntLabel->text(), "10");
    EXPECT_TRUE(result().m_NextBtn->isEnabled());
    result().CloseWindow();
}

}  // namespace
}  // namespace game::stagetest
