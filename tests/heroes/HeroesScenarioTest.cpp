#include "heroes/HeroesScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The "heroes" scenario played in-process against the default game over real
// HTTP, as the program plays it, with the summon timer shortened.
class HeroesScenarioTest : public ::testing::Test {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }

    HeroesScenarioTest() {
        game.Install(client.server());
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        known.growth.summonSeconds = 2;
        game.SetPlayer(known);
    }

    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
};

TEST_F(HeroesScenarioTest, AReturningPlayerGrowsSellsPlacesAndSummonsHeroes) {
    auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
    std::vector<std::string> road;
    ASSERT_TRUE(player->Play(HeroesScenario::kName, [&road](const std::string& line) { road.push_back(line); }));
    ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 30000));
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();

    const std::vector<std::string> expected = {
        "scenario heroes",          "request login",           "answer login?1",
        "tap 6103 (inn)",           "request enchantchar",     "answer enchantchar?1",
        "request upgradechar",      "answer upgradechar?1",    "request charpointsetting",
        "answer charpointsetting?1", "request setcharlock",    "answer setcharlock?1",
        "request sellchar",         "answer sellchar?1",       "request changeselectedchar",
        "answer changeselectedchar?1", "request startsummon",  "answer startsummon?1",
        "request summon",           "answer summon?1",         "goal reached"};
    std::size_t at = 0;
    for (const std::string& line : road)
        if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
    EXPECT_EQ(at, expected.size()) << "missing from the road: " << (at < expected.size() ? expected[at] : "");

    // The server's account agrees with what the client shows.
    const devserver::DevPlayer account = game.player();
    const auto heroOf = [&account](int grade, int exp) {
        return std::count_if(account.heroes.begin(), account.heroes.end(),
                             [grade, exp](const devserver::DevHero& h) { return h.grade == grade && h.exp == exp; });
    };
    EXPECT_EQ(heroOf(2, 51577), 1);  // the upgraded hero, its copy consumed
    EXPECT_EQ(account.growth.summonStone, -1);
    EXPECT_EQ(account.growth.deckIndex, 0);
    ASSERT_EQ(account.growth.decks.size(), 12u);
    EXPECT_EQ(account.party[0], account.growth.decks[0]);
    EXPECT_GT(account.growth.runePieces, 0);
    // 4 party heroes + 6 of the bench - 2 fed - 1 material - 1 sold + 1 summoned.
    EXPECT_EQ(account.heroes.size(), 7u);
}

}  // namespace
}  // namespace game
