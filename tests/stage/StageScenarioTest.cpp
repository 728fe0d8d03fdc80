/*
 * Plays whole scenarios through ScenarioPlayer against the default game and compares three views
 * of each run: the report the server received, the player the server keeps and the counters the
 * client shows. Play runs a scenario to its end, after which Report, Value and Keys read what was
 * sent. Battles may be won or lost, so expected values are taken from the battle's own counted
 * record. The remaining tests make the server forget a report or the enemies fall by themselves,
 * and require that the scenario then misses its goal for that very reason.
 */
#include "stage/StageScenario.h"

#include "stage/DungeonScenarios.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "data/ValueController.h"
#include "harness/BrokenEnemySpawner.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/StageRoomFixture.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace game::stagetest {
namespace {

// The stage and dungeon scenarios played against the default game; each
// test checks the run's real outcome on both sides.
class StageScenarioTest : public StageRoomFixture {
protected:
    // Plays the scenario to its end, as a returning player who cleared up to the stage.
    ScenarioPlayer* Play(const std::string& name, int maxClearStage) {
        // Starts from the player the game holds now and changes only identity and progress, so
        // differences against a copy taken before Play come from the run alone.
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        known.maxClearStage = maxClearStage;
        game.SetPlayer(known);  // the tickets and the rest stay as the test set them
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        // The player is read again on each call, so the scenario sees the server's present state
        // and not the one at the start.
        player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
        // EXPECT is used because ASSERT can only leave a function that returns void. A finished
        // scenario may still have failed, so callers check reachedGoal themselves.
        EXPECT_TRUE(player->Play(name, {}));
        EXPECT_TRUE(client.StepUntil([player] { return player->finished(); }, 30000));
        return player;
    }

    // Gives null when the command was never reported. The pointer leads into the reports member,
    // which the next call overwrites, so use one report before asking for another.
    const devserver::DevReport* Report(const std::string& command) {
        reports = game.player().reports;
        const auto found = reports.byCommand.find(command);
        return found == reports.byCommand.end() ? nullptr : &found->second;
    }
    static std::string Value(const devserver::DevReport& report, const std::string& key) {
        for (const auto& [name, value] : report.fields)
            if (name == key) return value;
        // A missing key thus differs from a key sent with an empty value.
        return "<none>";
    }
    // Keeps the order in which the fields were sent, so comparing the list also checks the order
    // of the keys.
    static std::vector<std::string> Keys(const devserver::DevReport& report) {
        std::vector<std::string> keys;
        for (const auto& field : report.fields) keys.push_back(field.first);
        return keys;
    }

    // The client's and the server's count of each material the run's row drops.
    void ExpectMaterialsAgree() {
        // The server counts materials by their position in the client's material table, while the
        // row names them by index. Each index is therefore looked up first, and its position picks
        // the server's count. Call this while the current stage row is still that of the run.
        const std::vector<int> server = game.player().items.materials;
        const StageStateTable& row = Stage::GetCurStageTable();
        const auto& table = Main::m_GameTableManager->m_MIT;
        for (int material : row.m_DropItemIndex) {
            if (material < 0) continue;
            for (std::size_t at = 0; at < table.size(); ++at) {
                if (!table[at] || table[at]->m_iIndex != material) continue;
                EXPECT_EQ(table[at]->m_CurCnt, server.at(at)) << "material " << material;
            }
        }
    }

    devserver::DevReports reports;
};

TEST_F(StageScenarioTest, TheStageScenarioPlaysTheNextStageAndBothSidesHoldItsOutcome) {
    // A copy taken before the run; the gold check below needs the old total.
    const devserver::DevPlayer before = game.player();
    ScenarioPlayer* player = Play(StageScenario::kName, 12);
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();
    const devserver::DevReport* report = Report("stageclear");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->count, 1);
    // With 12 stages cleared, the next one is 13.
    EXPECT_EQ(Value(*report, "StageIndex"), "13");
    const ServerStageStartInfo& counted = battle().m_ClientStageStartInfo;
    EXPECT_EQ(Value(*report, "isClear"), std::to_string(counted.m_isClear));
    const devserver::DevPlayer after = game.player();
    EXPECT_FALSE(after.stages.run.open);
    // Either outcome is accepted, but the highest cleared stage moves from 12 to 13 only on a win.
    EXPECT_EQ(after.maxClearStage, counted.m_isClear == 1 ? 13 : 12);
    EXPECT_EQ(client.userData().m_UserInfo.m_iMaxClearStageIndex, after.maxClearStage);
    EXPECT_EQ(after.gold, before.gold + counted.m_DropCoinCnt);
    EXPECT_EQ(client.userData().m_GoldController->GetValue(), after.gold);
    EXPECT_EQ(client.userData().m_RaidTicketController->GetValue(), after.raidTickets);
    ExpectMaterialsAgree();
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::LOBBY);
}

TEST_F(StageScenarioTest, TheStageGoalIsNotReachedWhenTheServerDropsTheReport) {
    // A server that answers the report but keeps nothing of it.
    client.server().Handle("stageclear", [](const devserver::ServerRequest&) {
        // The client gets a well-formed success, so only the server's missing report can tell that
        // the run was not kept.
        return devserver::Reply::Answer("1", "0`2000000`1`12`0,0,0,0,0`0`0`0`0`0`0,0,0,0`0`100&");
    });
    ScenarioPlayer* player = Play(StageScenario::kName, 12);
    EXPECT_FALSE(player->reachedGoal());
    // The outcome must name the report, or a scenario that failed for some other reason would pass
    // this test.
    EXPECT_NE(player->outcome().find("one report"), std::string::npos) << player->outcome();
}

TEST_F(StageScenarioTest, TheDayDungeonScenarioReportsTodaysRunWithItsKeys) {
    const devserver::DevPlayer before = game.player();
    ScenarioPlayer* player = Play(DungeonScenarios::kDayDungeon, 3);
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();
    const devserver::DevReport* report = Report("daydungeonclear");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->count, 1);
    EXPECT_EQ(Keys(*report), (std::vector<std::string>{"select", "MonsterLevel", "StageStartCnt", "CurBattleRating",
                                                       "ItemDropCnt", "DropCoinCnt", "ExpValue", "isClear", "StageIndex",
                                                       "NewAchievementState"}));
    const ServerStageStartInfo& counted = battle().m_ClientStageStartInfo;
    // The day's stage number is 8000 plus the current day, so day 3 reports 8003.
    EXPECT_EQ(Value(*report, "StageIndex"), std::to_string(8000 + client.userData().m_CurDay));
    EXPECT_EQ(Value(*report, "MonsterLevel"), "20");  // the first difficulty button
    // Here the clear flag is compared with the one in the day dungeon's own result window.
    EXPECT_EQ(Value(*report, "isClear"), std::to_string(Main::m_DayDungeonResultWindow->m_isClear));
    EXPECT_EQ(Value(*report, "ItemDropCnt"), counted.CreateItemDropCntStr());
    EXPECT_EQ(Value(*report, "DropCoinCnt"), std::to_string(counted.m_DropCoinCnt));
    EXPECT_EQ(Value(*report, "StageStartCnt"), std::to_string(game.player().stageStartCount));
    EXPECT_EQ(text::Split(Value(*report, "NewAchievementState"), ',').size(), 26u);
    const devserver::DevPlayer after = game.player();
    // A day dungeon run costs 2 tickets; the endless dungeon below takes 10.
    EXPECT_EQ(after.raidTickets, before.raidTickets - 2);
    EXPECT_EQ(client.userData().m_RaidTicketController->GetValue(), after.raidTickets);
    EXPECT_EQ(after.gold, before.gold + counted.m_DropCoinCnt);
    EXPECT_EQ(client.userData().m_GoldController->GetValue(), after.gold);
    ExpectMaterialsAgree();
}

TEST_F(StageScenarioTest, TheEndlessScenarioReportsItsDamageWithItsKeys) {
    const int ticketsBefore = game.player().raidTickets;
    ScenarioPlayer* player = Play(DungeonScenarios::kInfinity, 3);
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();
    const devserver::DevReport* report = Report("endinfinitydungeon");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->count, 1);
    EXPECT_EQ(Keys(*report),
              (std::vector<std::string>{"select", "StageStartCnt", "AttackPoint", "PlayTime", "NewAchievementState"}));
    const ServerStageStartInfo& counted = battle().m_ClientStageStartInfo;
    // Without damage the comparisons below would hold for zeros on both sides.
    EXPECT_GT(counted.m_TotalAttackValue, 0);
    EXPECT_EQ(Value(*report, "AttackPoint"), std::to_string(counted.m_TotalAttackValue));
    // The fallback of -1 makes a missing or unreadable time fail, since at least 1 is required.
    EXPECT_GE(text::Parse<int>(Value(*report, "PlayTime"), -1), 1);
    const devserver::DevPlayer after = game.player();
    EXPECT_EQ(after.stages.infinityAttackCount, 1);
    // This is the player's first counted attack, so its damage is also the best score.
    EXPECT_EQ(after.stages.infinityBestPoints, counted.m_TotalAttackValue);
    EXPECT_EQ(Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_AttackPoint, after.stages.infinityBestPoints);
    EXPECT_EQ(after.raidTickets, ticketsBefore - 10);
    EXPECT_EQ(client.userData().m_RaidTicketController->GetValue(), after.raidTickets);
}

// A mode whose enemies spawn dead or frail is won, but not by the party's
// hits: the goal is not reached.
using BrokenCase = std::tuple<const char*, harness::EnemyBreak>;

// Joins the scenario helpers with a parameter, so one test body serves each pair of mode and
// break.
class StageScenarioBrokenEnemiesTest : public StageScenarioTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(StageScenarioBrokenEnemiesTest, AVictoryOverEnemiesThatFellByThemselvesIsNoGoal) {
    // The spawner is added and set before Play, so it is already there when the battle places its
    // enemies.
    auto* spawner = client.main().gameObject().AddComponent<harness::BrokenEnemySpawner>();
    spawner->how = std::get<1>(GetParam());
    ScenarioPlayer* player = Play(std::get<0>(GetParam()), 12);
    // Makes sure that enemies really were broken; otherwise the test would say nothing about such
    // a victory.
    EXPECT_GT(spawner->broken, 0);
    EXPECT_EQ(battle().m_ClientStageStartInfo.m_isClear, 1);
    // The battle counts as won, yet the goal is refused, and the outcome has to give the enemies
    // as the reason.
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_NE(player->outcome().find("enemies the battle placed"), std::string::npos) << player->outcome();
}

// Two modes times two breaks give four cases.
INSTANTIATE_TEST_SUITE_P(Modes, StageScenarioBrokenEnemiesTest,
                         ::testing::Combine(::testing::Values(StageScenario::kName, DungeonScenarios::kDayDungeon),
                                            ::testing::Values(harness::EnemyBreak::Dead, harness::EnemyBreak::Frail)),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // Joins mode and break with an underscore, because test names must be
                             // unique and may hold only letters, digits and underscores.
                             return std::string(std::get<0>(info.param)) + "_" +
                                    harness::EnemyBreakName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace game::stagetest
