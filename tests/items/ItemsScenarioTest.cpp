#include "items/ItemsScenario.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/game/DefaultGame.h"
#include "server/game/ItemCommands.h"
#include "server/game/PlayerFacts.h"

namespace game {
namespace {

// The items scenario played against the development server's default game.
class ItemsScenarioTest : public ::testing::Test {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }

    ItemsScenarioTest() { game.Install(client.server()); }

    // A scenario player that checks its goal against the game's account, as
    // the program's does.
    ScenarioPlayer* NewPlayer() {
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
        return player;
    }
    void Return() {
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        game.SetPlayer(known);
    }

    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
};

TEST_F(ItemsScenarioTest, AReturningPlayerMakesWearsSetsRefinesSellsUsesAndBuys) {
    devserver::DevPlayer known = game.player();
    known.accountId = client.scene().deviceId().Get();
    known.nickname = "Returning";
    game.SetPlayer(known);

    ScenarioPlayer* player = NewPlayer();
    std::vector<std::string> road;
    ASSERT_TRUE(player->Play(ItemsScenario::kName, [&road](const std::string& line) { road.push_back(line); }));
    ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 40000));
    if (!player->reachedGoal())
        for (const std::string& line : road) std::cerr << line << "\n";  // the road, to see where it stopped
    ASSERT_TRUE(player->reachedGoal()) << player->outcome();

    const std::vector<std::string> expected = {
        "request makingitem", "answer makingitem?1", "request changeprincesscostum", "answer changeprincesscostum?1",
        "request makingitem", "answer makingitem?1", "request makerune", "answer makerune?1",
        "request runeslotunlock", "answer runeslotunlock?1", "request settingrune", "answer settingrune?1",
        "request refining", "answer refining?1", "request sellmaterial", "answer sellmaterial?1",
        "request usepotion", "answer usepotion?1", "request buyticket", "answer buyticket?1", "goal reached"};
    std::size_t at = 0;
    for (const std::string& line : road)
        if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
    EXPECT_EQ(at, expected.size()) << "missing from the road: " << (at < expected.size() ? expected[at] : "");

    // The server kept what the client did.
    const devserver::DevPlayer after = game.player();
    EXPECT_EQ(after.items.wornDress, 80);  // the first dress, the only one the player owns
    EXPECT_GT(after.raidTickets, known.raidTickets);
    EXPECT_LT(after.items.materials[61], known.items.materials[61]);
    EXPECT_GT(after.items.buffEnds[8], 0);
    // A summon stone crafted (the first recipe the materials allow).
    EXPECT_GT(after.items.summonStones[0], known.items.summonStones[0]);
    // The party hero's first slot, locked by its option grade, was paid for and holds a rune.
    const int hero = after.party[0];
    ASSERT_TRUE(after.items.paidRuneSlots.count(hero));
    EXPECT_TRUE(after.items.paidRuneSlots.at(hero)[0]);
    EXPECT_LE(after.gold, known.gold - 100000000);
    EXPECT_NE(devserver::ItemCommands::HeroRuneSlots(after, hero).rfind("-", 0), 0u);
}

// The dress worn is the one asked for, whatever the account owns.
TEST_F(ItemsScenarioTest, TheDressWornIsTheOneAskedFor) {
    devserver::DevPlayer dressed = game.player();
    dressed.accountId = client.scene().deviceId().Get();
    dressed.nickname = "Returning";
    const auto second = devserver::ItemCatalogue::Sample().RecipeAt(81);
    ASSERT_TRUE(second.has_value());
    dressed.items.owned[*second] = 1;  // the second dress made
    dressed.items.wornDress = 80;
    game.SetPlayer(dressed);
    ScenarioPlayer* player = NewPlayer();
    ASSERT_TRUE(player->Play(ItemsScenario::kName, [](const std::string&) {}));
    ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 40000));
    EXPECT_TRUE(player->reachedGoal()) << player->outcome();
    EXPECT_EQ(game.player().items.wornDress, 81);
}

// Against an account that lacks what a step needs, the scenario names it and
// stops at once.
TEST_F(ItemsScenarioTest, AnAccountWithoutGoldForTheUnlockIsNamed) {
    devserver::DevPlayer poor = game.player();
    poor.accountId = client.scene().deviceId().Get();
    poor.nickname = "Returning";
    poor.gold = 50000;
    game.SetPlayer(poor);
    ScenarioPlayer* player = NewPlayer();
    ASSERT_TRUE(player->Play(ItemsScenario::kName, [](const std::string&) {}));
    ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 40000));
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_EQ(player->outcome(), "the account lacks 100000000 gold to unlock rune slot 0");
}

// A server that answers a request as taken but keeps nothing of it: the
// client shows the change, so only the goal's look at the server's account
// can tell, and it names what was lost.
struct LostSave {
    const char* command;
    const char* named;  // what the goal reports missing
};

class ItemsScenarioLostSaveTest : public ItemsScenarioTest, public ::testing::WithParamInterface<LostSave> {};

TEST_P(ItemsScenarioLostSaveTest, TheGoalIsNotReachedWhenTheServerLosesAChange) {
    Return();
    client.server().Handle(GetParam().command, [this](const devserver::ServerRequest& request) {
        const devserver::DevPlayer kept = game.player();
        devserver::Reply reply = game.Run(request);
        game.SetPlayer(kept);
        return reply;
    });
    ScenarioPlayer* player = NewPlayer();
    ASSERT_TRUE(player->Play(ItemsScenario::kName, [](const std::string&) {}));
    ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 40000));
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_NE(player->outcome().find(GetParam().named), std::string::npos) << player->outcome();
}

INSTANTIATE_TEST_SUITE_P(Saves, ItemsScenarioLostSaveTest,
                         ::testing::Values(LostSave{"changeprincesscostum", "the dress worn"},
                                           LostSave{"makingitem", "the crafted levels"},
                                           LostSave{"settingrune", "the rune slots of hero"},
                                           LostSave{"sellmaterial", "the materials"},
                                           LostSave{"buyticket", "raid tickets"}),
                         [](const ::testing::TestParamInfo<LostSave>& info) { return std::string(info.param.command); });

}  // namespace
}  // namespace game
