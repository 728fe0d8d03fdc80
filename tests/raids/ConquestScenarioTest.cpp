#include "raids/ConquestScenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/game/ConquestCommands.h"
#include "server/game/DefaultGame.h"
#include "stage/Stage.h"

namespace game {
namespace {

// The program's "conquest" scenario against the default game, as CI plays it.
TEST(ConquestScenarioTest, AClanMasterRegistersAndFightsTheClanAzitBossBesideACoAttacker) {
    devserver::DefaultGame game;
    harness::ClientHarnessOptions options;
    options.deliverSignIns = true;
    harness::ClientHarness client(options);
    game.Install(client.server());
    devserver::DevPlayer known = game.player();
    known.accountId = client.scene().deviceId().Get();
    known.nickname = "Returning";
    game.SetPlayer(known);

    auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
    std::vector<std::string> road;
    ASSERT_TRUE(player->Play(ConquestScenario::kName, [&road](const std::string& line) { road.push_back(line); }));
    ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
    EXPECT_TRUE(player->reachedGoal()) << player->outcome();

    const std::vector<std::string> expected = {
        "state LOBBY", "request createclan", "answer createclan?1", "tap 6109 (world map)", "tap 9206 (clan azit)",
        "request getazittableinfo", "answer getazittableinfo?1", "tap 9520", "request getazitinfo",
        "answer getazitinfo?1", "tap 6416", "request regazitattack", "answer regazitattack?1", "tap 1303",
        "tap 6414", "request startazit", "answer startazit?1", "battle on map", "request reportreducehp",
        "request azitattackerinfo", "Pathfinder fights beside the party as ally group 1", "result: ",
        "tap 10244", "tap 5903", "state LOBBY", "goal reached"};
    std::size_t at = 0;
    for (const std::string& line : road)
        if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
    EXPECT_EQ(at, expected.size()) << "missing from the road: " << (at < expected.size() ? expected[at] : "");

    // The server took the registration and the attack's price.
    const devserver::DevPlayer after = game.player();
    EXPECT_EQ(after.conquest.wars[0].registeredSite, 0);
    EXPECT_EQ(after.gold, known.gold - devserver::ConquestCommands::kRegPrice - devserver::ConquestCommands::kAttackPrice);
    EXPECT_EQ(after.stageStartCount, known.stageStartCount + 1);
}

}  // namespace
}  // namespace game
