#include "raids/RaidsScenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "data/GameTableManager.h"
#include "data/SiteRows.h"
#include "battle/Heron.h"
#include "data/UserData.h"
#include "engine/Component.h"
#include "data/ValueController.h"
#include "harness/ClientHarness.h"
#include "harness/DeadEnemySpawner.h"
#include "platform/DeviceId.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PvPResultWindow.h"
#include "raids/PvPWindow.h"
#include "raids/RaidResultWindow.h"
#include "raids/LogbridgeResultWindow.h"
#include "server/game/DefaultGame.h"
#include "server/game/PlayerFacts.h"

namespace game {
namespace {

// The raid, PvP and logbridge scenarios played against the default game over
// real HTTP, as CI plays them; each test checks the fight's real outcome on
// both sides.
class RaidsScenarioTest : public ::testing::Test {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }
    RaidsScenarioTest() {
        game.Install(client.server());
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        game.SetPlayer(known);
    }

    // Plays the scenario to its end; the server's player as it was when the
    // fight's start request came (the lobby may pay rewards before).
    ScenarioPlayer* Play(const char* name, const std::string& startCommand = "") {
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
        EXPECT_TRUE(player->Play(name, {}));
        if (!startCommand.empty()) {
            EXPECT_TRUE(client.StepUntil([&] { return player->finished() || !client.server().RequestsFor(startCommand).empty(); }, 20000));
            atStart = game.player();
        }
        EXPECT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
        return player;
    }
    int Reports(const std::string& command) {
        const devserver::DevPlayer player = game.player();
        const auto found = player.reports.byCommand.find(command);
        return found == player.reports.byCommand.end() ? 0 : found->second.count;
    }
    bool ClientWon() { return battle().m_ClientStageStartInfo.m_isClear == 1; }
    BattleManager& battle() { return *Main::m_BattleManager; }
    UserData& user() { return client.userData(); }

    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
    devserver::DevPlayer atStart;
};

TEST_F(RaidsScenarioTest, TheRaidScenarioSpendsTheBossesTicketsAndTheServerPaysWhatTheClientShows) {
    const int ticketsBefore = game.player().raidTickets;
    ScenarioPlayer* player = Play(RaidsScenario::kRaid, "startraid");
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();
    const devserver::DevPlayer& before = atStart;
    const RaidBossTable& boss = *Main::m_GameTableManager->m_RBT.at(0);
    const devserver::DevPlayer after = game.player();
    EXPECT_EQ(Reports("endraid"), 1);
    EXPECT_EQ(after.raidTickets, ticketsBefore - boss.m_NeedCouponCnt);
    EXPECT_EQ(user().m_RaidTicketController->GetValue(), after.raidTickets);
    const bool won = ClientWon();
    EXPECT_EQ(after.jewels, before.jewels + (won ? boss.m_RewardJewel : 0));
    EXPECT_EQ(user().m_JewelController->GetValue(), after.jewels);
    ASSERT_FALSE(after.modes.raidClears.empty());
    EXPECT_EQ(after.modes.raidClears[0], won ? 1 : 0);
    EXPECT_EQ(boss.m_isClear, after.modes.raidClears[0]);
}

TEST_F(RaidsScenarioTest, TheRaidGoalIsNotReachedWhenTheShownRewardIsNotTheServers) {
    // A server that reports a win and a jewel total it never paid.
    client.server().Handle("endraid", [](const devserver::ServerRequest&) {
        return devserver::Reply::Answer("1", "0`1`99999`1,0,0,0,0,0`1&");
    });
    ScenarioPlayer* player = Play(RaidsScenario::kRaid);
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_NE(player->outcome().find("rubies"), std::string::npos) << player->outcome();
}

TEST_F(RaidsScenarioTest, TheRaidGoalIsNotReachedWhenTheBossSpawnsDead) {
    auto* spawner = client.main().gameObject().AddComponent<harness::DeadEnemySpawner>();
    ScenarioPlayer* player = Play(RaidsScenario::kRaid);
    EXPECT_GT(spawner->felled, 0);
    EXPECT_TRUE(ClientWon());
    EXPECT_EQ(battle().m_ClientStageStartInfo.m_TotalAttackValue, 0);
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_NE(player->outcome().find("the victory dealt no damage"), std::string::npos) << player->outcome();
}

// A broken raid whose boss stands with 1 HP left of its full HP: the first
// blow fells it.
class FrailBoss : public engine::Component {
public:
    void Update() override {
        for (Heron* unit : Main::m_BattleManager->m_UnitList) {
            if (unit == nullptr || !unit->m_isUse || unit->m_isAlly || !unit->m_CharStateValue.m_isEndLineBoss) continue;
            if (unit->isDie() || unit->m_CharStateValue.m_CurHP <= 1 || weakened) continue;
            unit->m_CharStateValue.m_CurHP = 1;
            weakened = true;
        }
    }
    bool weakened = false;
};

TEST_F(RaidsScenarioTest, TheRaidGoalIsNotReachedWhenTheBossFallsToLessThanItsHP) {
    auto* frail = client.main().gameObject().AddComponent<FrailBoss>();
    ScenarioPlayer* player = Play(RaidsScenario::kRaid);
    EXPECT_TRUE(frail->weakened);
    EXPECT_TRUE(ClientWon());
    EXPECT_GT(battle().m_ClientStageStartInfo.m_TotalAttackValue, 0);
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_NE(player->outcome().find("damage to a boss of"), std::string::npos) << player->outcome();
}

TEST_F(RaidsScenarioTest, ThePvpScenarioReportsTheSeatAndBothSidesHoldTheResultAndTheCooldown) {
    ScenarioPlayer* player = Play(RaidsScenario::kPvp, "startpvp");
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();
    const devserver::DevPlayer& before = atStart;
    const devserver::DevPlayer after = game.player();
    EXPECT_EQ(Reports("endpvp"), 1);
    const bool won = ClientWon();
    EXPECT_EQ(Main::m_PvPResultWindow->m_SuccessRoot->activeSelf(), won);
    EXPECT_EQ(after.modes.pvpLastWin, won ? 1 : 0);
    EXPECT_EQ(after.modes.pvpLastSeat, battle().m_ClientStageStartInfo.iLevelIndex);
    EXPECT_EQ(after.gold, before.gold + (won ? 5000 : 0));
    EXPECT_EQ(user().m_GoldController->GetValue(), after.gold);
    // The cooldown runs on both sides: the client counts from the start, the
    // server holds when the fight began.
    EXPECT_GT(Main::m_PvPWindow->m_LastPvPElapsedTime, 0);
    EXPECT_LT(Main::m_PvPWindow->m_LastPvPElapsedTime, 1800);
    EXPECT_NE(after.modes.pvpLastFightStart, 0);
}

TEST_F(RaidsScenarioTest, TheLogbridgeScenarioSpendsAnAttackAndBothSidesHoldTheOpponentsFlags) {
    ScenarioPlayer* player = Play(RaidsScenario::kLogbridge, "getlogbridgeenemycharinfo");
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();
    const devserver::DevPlayer& before = atStart;
    const devserver::DevPlayer after = game.player();
    EXPECT_EQ(Reports("endlogbridge"), 1);
    const bool won = ClientWon();
    EXPECT_EQ(Main::m_LogbridgeResultWindow->m_SuccessRoot->activeSelf(), won);
    EXPECT_EQ(after.modes.logbridgeLastWin, won ? 1 : 0);
    EXPECT_EQ(after.modes.logbridgeAttacks, before.modes.logbridgeAttacks - 1);
    EXPECT_EQ(Main::m_LogbridgeWindow->m_LeftAttackCnt, after.modes.logbridgeAttacks);
    EXPECT_EQ(after.modes.logbridgeDead[0], won ? 1 : 0);
    std::string flags;
    for (int flag : after.modes.logbridgeDead) flags += (flags.empty() ? "" : ",") + std::to_string(flag);
    EXPECT_EQ(Main::m_LogbridgeWindow->m_LogBridgeEnemyisDie, flags);
}

}  // namespace
}  // namespace game
