#include "raids/RaidsScenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/game/DefaultGame.h"

namespace game {
namespace {

// The raid, PvP and logbridge scenarios played against the default game over real HTTP, as CI plays them.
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

    void PlayAndExpect(const char* name, const std::vector<std::string>& expected) {
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        std::vector<std::string> road;
        ASSERT_TRUE(player->Play(name, [&road](const std::string& line) { road.push_back(line); }));
        ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
        EXPECT_TRUE(player->reachedGoal()) << player->outcome();
        std::size_t at = 0;
        for (const std::string& line : road)
            if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
        std::string all;
        for (const std::string& line : road) all += line + "\n";
        EXPECT_EQ(at, expected.size()) << name << " misses: " << (at < expected.size() ? expected[at] : "") << "\n"
                                       << all;
    }

    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
};

TEST_F(RaidsScenarioTest, TheRaidScenarioPlaysARaidWithItsTicketsToTheResult) {
    PlayAndExpect(RaidsScenario::kRaid,
                  {"tap 6109 (world map)", "tap 9204 (raid)", "request raidinfo", "answer raidinfo?1", "attack Red Dragon with 15 raid tickets", "tap 1301 (yes)",
                   "tap 7703 (start the raid)", "request startraid", "answer startraid?1", "raid tickets left: 13",
                   "request endraid", "answer endraid?1", "result: ", "tap 3109 (lobby)", "goal reached"});
    EXPECT_EQ(game.player().raidTickets, 13);
}

TEST_F(RaidsScenarioTest, ThePvpScenarioChallengesTheSeatOfItsBandAndFightsToTheResult) {
    PlayAndExpect(RaidsScenario::kPvp, {"tap 6109 (world map)", "tap 9205 (PvP)", "request getpvpchairlist", "answer getpvpchairlist?1", "challenge seat 4",
                                        "request startpvp", "answer startpvp?1", "request endpvp", "answer endpvp?1",
                                        "tap 3909 (lobby)", "goal reached"});
}

TEST_F(RaidsScenarioTest, TheLogbridgeScenarioFightsAnOpponentToTheResult) {
    PlayAndExpect(RaidsScenario::kLogbridge,
                  {"tap 6117 (logbridge)", "request getlogbridgeinfo", "answer getlogbridgeinfo?1", "attacks left: 7 / 7",
                   "attack Rival1", "request getlogbridgeenemycharinfo", "answer getlogbridgeenemycharinfo?1",
                   "request startlogbridge", "answer startlogbridge?1", "request endlogbridge", "answer endlogbridge?1",
                   "goal reached"});
}

}  // namespace
}  // namespace game
