/*
 * Runs each scripted mode with a ScenarioPlayer, then compares the outcome it reports, the
 * server's player record and the client's own windows and counters. The fixture installs the game
 * and ties its player to the client's device before anything is played. Play then steps the client
 * until the script ends and can copy the server's player at the start request, which gives the
 * tests a "before" to measure from. Where the fight may go either way, expectations branch on the
 * client's result; other tests spoil the server's answer or the enemies and expect the goal to be
 * missed.
 */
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
#include "data/ValueController.h"
#include "harness/ClientHarness.h"
#include "harness/BrokenEnemySpawner.h"
#include "platform/DeviceId.h"
#include "raids/LogbridgeWindow.h"
#include "raids/PvPResultWindow.h"
#include "raids/PvPWindow.h"
#include "raids/RaidResultWindow.h"
#include "raids/LogbridgeResultWindow.h"
#include "server/game/DefaultGame.h"
#include "server/game/DevHeroLevels.h"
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
        // A copy is edited and handed back with SetPlayer, because changes to the copy alone would
        // not reach the game.
        devserver::DevPlayer known = game.player();
        // The account id equals the client's device id, which links this client to the "Returning"
        // player.
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        game.SetPlayer(known);
    }

    // Plays the scenario to its end; the server's player as it was when the
    // fight's start request came (the lobby may pay rewards before).
    ScenarioPlayer* Play(const char* name, const std::string& startCommand = "") {
        // The component is attached to the main game object; callers get a plain pointer and must
        // not delete it.
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
        EXPECT_TRUE(player->Play(name, {}));
        if (!startCommand.empty()) {
            // Also stops when the player has finished, so a script that ends before sending the
            // command does not step on to the limit. In that case atStart holds the player as it
            // is at the end.
            EXPECT_TRUE(client.StepUntil([&] { return player->finished() || !client.server().RequestsFor(startCommand).empty(); }, 20000));
            atStart = game.player();
        }
        EXPECT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
        return player;
    }
    int Reports(const std::string& command) {
        // The player is held in a local because the iterator below points into its map and needs
        // it alive until the return.
        const devserver::DevPlayer player = game.player();
        const auto found = player.reports.byCommand.find(command);
        return found == player.reports.byCommand.end() ? 0 : found->second.count;
    }
    bool ClientWon() { return battle().m_ClientStageStartInfo.m_isClear == 1; }
    BattleManager& battle() { return *Main::m_BattleManager; }
    UserData& user() { return client.userData(); }

    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
    // Filled only when Play is given a start command; otherwise it stays a default player and must
    // not be compared against.
    devserver::DevPlayer atStart;
};

TEST_F(RaidsScenarioTest, TheRaidScenarioSpendsTheBossesTicketsAndTheServerPaysWhatTheClientShows) {
    // Read before the scenario rather than from atStart, which is copied only once the start
    // request has arrived and might already lack the tickets.
    const int ticketsBefore = game.player().raidTickets;
    ScenarioPlayer* player = Play(RaidsScenario::kRaid, "startraid");
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();
    const devserver::DevPlayer& before = atStart;
    const RaidBossTable& boss = *Main::m_GameTableManager->m_RBT.at(0);
    const devserver::DevPlayer after = game.player();
    EXPECT_EQ(Reports("endraid"), 1);
    // The tickets are spent whether the raid is won or lost, unlike the jewels below.
    EXPECT_EQ(after.raidTickets, ticketsBefore - boss.m_NeedCouponCnt);
    EXPECT_EQ(user().m_RaidTicketController->GetValue(), after.raidTickets);
    const bool won = ClientWon();
    // Holds for either result: a win adds exactly the boss's reward and a loss leaves the jewels
    // as they were at the start.
    EXPECT_EQ(after.jewels, before.jewels + (won ? boss.m_RewardJewel : 0));
    EXPECT_EQ(user().m_JewelController->GetValue(), after.jewels);
    ASSERT_FALSE(after.modes.raidClears.empty());
    EXPECT_EQ(after.modes.raidClears[0], won ? 1 : 0);
    EXPECT_EQ(boss.m_isClear, after.modes.raidClears[0]);
}

TEST_F(RaidsScenarioTest, TheRaidGoalIsNotReachedWhenTheShownRewardIsNotTheServers) {
    // A server that reports a win and a jewel total it never paid.
    client.server().Handle("endraid", [](const devserver::ServerRequest&) {
        // The handler only answers and never touches the game's player, so the total sent to the
        // client has no counterpart on the server.
        return devserver::Reply::Answer("1", "0`1`99999`1,0,0,0,0,0`1&");
    });
    ScenarioPlayer* player = Play(RaidsScenario::kRaid);
    EXPECT_FALSE(player->reachedGoal());
    // Looks for the reason as well, so a scenario that failed for something unrelated does not
    // pass this test.
    EXPECT_NE(player->outcome().find("rubies"), std::string::npos) << player->outcome();
}

TEST_F(RaidsScenarioTest, ARaidVictoryIsMeasuredOnItsOwnBossNotOnAStrongerOneLeftInThePool) {
    // A party of four capped heroes of the top star grade, which brings the
    // raid's boss down.
    devserver::DevPlayer strong = game.player();
    strong.heroes.clear();
    for (int slot = 0; slot < 4; ++slot) {
        devserver::DevHero hero;
        // The unique indexes run from 11 to 14 and must match the party set below; the hero
        // indexes run from 7 to 10.
        hero.uniqueIndex = 11 + slot;
        hero.heroIndex = 7 + slot;
        hero.grade = 7;
        hero.exp = devserver::DevHeroLevels::CapMinExp(7);
        strong.heroes.push_back(hero);
    }
    strong.party = {11, 12, 13, 14};
    // One past the highest index used above, so a hero added later cannot share an index with the
    // party.
    strong.nextHeroUniqueIndex = 15;
    game.SetPlayer(strong);
    // An earlier battle's boss, far stronger than the raid's, left at the end
    // of a pool larger than the raid needs.
    BattleManager& manager = battle();
    Heron* left = nullptr;
    // Each pass overwrites the pointer, so it ends on the last of the forty slots handed out.
    for (int i = 0; i < 40; ++i) left = manager.GetEmptySlot();
    ASSERT_NE(left, nullptr);
    left->m_isAlly = false;
    left->m_CharStateValue.m_isEndLineBoss = true;
    left->m_CharStateValue.m_BuffDefaultHP = left->m_CharStateValue.m_CurHP = 1e15;
    // Comes after the slot is marked: the boss flag and the huge HP are meant to be leftovers that
    // outlast the reset, as the HP check after the fight confirms.
    manager.Reset();

    ScenarioPlayer* player = Play(RaidsScenario::kRaid);
    // Asserted before the goal, since the case is about how a victory is measured and a lost fight
    // would say nothing about it.
    ASSERT_TRUE(ClientWon()) << player->outcome();
    EXPECT_EQ(left->m_CharStateValue.m_BuffDefaultHP, 1e15);  // not used again
    EXPECT_TRUE(player->reachedGoal()) << player->outcome();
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
    // The seat the server recorded must be the one the client fought for, not merely some seat.
    EXPECT_EQ(after.modes.pvpLastSeat, battle().m_ClientStageStartInfo.iLevelIndex);
    // The win is worth 5000 gold; after a loss the amount must equal the one at the start request.
    EXPECT_EQ(after.gold, before.gold + (won ? 5000 : 0));
    EXPECT_EQ(user().m_GoldController->GetValue(), after.gold);
    // The cooldown runs on both sides: the client counts from the start, the
    // server holds when the fight began.
    EXPECT_GT(Main::m_PvPWindow->m_LastPvPElapsedTime, 0);
    // With the check above this brackets the elapsed time strictly between 0 and 1800, so neither
    // an unset timer nor one already past the limit passes.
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
    // One attack is used up by a win and a loss alike, counted from the state at the start
    // request.
    EXPECT_EQ(after.modes.logbridgeAttacks, before.modes.logbridgeAttacks - 1);
    EXPECT_EQ(Main::m_LogbridgeWindow->m_LeftAttackCnt, after.modes.logbridgeAttacks);
    EXPECT_EQ(after.modes.logbridgeDead[0], won ? 1 : 0);
    std::string flags;
    // Joins the flags with commas between them and none at the end, so 1, 0, 0 becomes "1,0,0",
    // the form the window holds.
    for (int flag : after.modes.logbridgeDead) flags += (flags.empty() ? "" : ",") + std::to_string(flag);
    EXPECT_EQ(Main::m_LogbridgeWindow->m_LogBridgeEnemyisDie, flags);
}

// A mode whose enemies spawn dead or frail is won, but not by the party's
// hits: the goal is not reached.
struct BrokenCase {
    const char* scenario;
    harness::EnemyBreak how;
    const char* because;  // in the outcome
};

// Combines the scenario fixture with a parameter, so each case gets its own client, server and
// player.
class RaidsScenarioBrokenEnemiesTest : public RaidsScenarioTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(RaidsScenarioBrokenEnemiesTest, AVictoryOverEnemiesThatFellByThemselvesIsNoGoal) {
    auto* spawner = client.main().gameObject().AddComponent<harness::BrokenEnemySpawner>();
    // Has to be set before Play, since the enemies are spawned while the scenario runs.
    spawner->how = GetParam().how;
    ScenarioPlayer* player = Play(GetParam().scenario);
    // Guards against an empty test: if the spawner had altered no enemy, the checks below would be
    // about an ordinary fight.
    EXPECT_GT(spawner->broken, 0);
    // The fight must count as won, otherwise a missed goal would only show that the party lost.
    EXPECT_TRUE(ClientWon());
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_NE(player->outcome().find(GetParam().because), std::string::npos) << player->outcome();
}

// Fragments searched for in the outcome text, so a change to the player's wording has to be made
// here too. The raid speaks of its boss, the other two modes of the opponents.
constexpr const char* kBossNotBroughtDown = "the victory's boss of";
constexpr const char* kOpponentsNotBroughtDown = "opponents the battle placed";

INSTANTIATE_TEST_SUITE_P(Modes, RaidsScenarioBrokenEnemiesTest,
                         ::testing::Values(BrokenCase{RaidsScenario::kRaid, harness::EnemyBreak::Dead, kBossNotBroughtDown},
                                           BrokenCase{RaidsScenario::kRaid, harness::EnemyBreak::Frail, kBossNotBroughtDown},
                                           BrokenCase{RaidsScenario::kPvp, harness::EnemyBreak::Dead, kOpponentsNotBroughtDown},
                                           BrokenCase{RaidsScenario::kPvp, harness::EnemyBreak::Frail, kOpponentsNotBroughtDown},
                                           BrokenCase{RaidsScenario::kLogbridge, harness::EnemyBreak::Dead, kOpponentsNotBroughtDown},
                                           BrokenCase{RaidsScenario::kLogbridge, harness::EnemyBreak::Frail, kOpponentsNotBroughtDown}),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // The scenario and the kind of break together keep the six names
                             // distinct. GoogleTest accepts only letters, digits and underscores
                             // here, which both parts must respect.
                             return std::string(info.param.scenario) + "_" + harness::EnemyBreakName(info.param.how);
                         });

}  // namespace
}  // namespace game
