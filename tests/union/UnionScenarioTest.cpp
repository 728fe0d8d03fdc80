#include "union/UnionScenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "core/ScenarioPlayer.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "core/MainScene.h"
#include "server/game/DefaultGame.h"

namespace game {
namespace {

// The union scenario played against the default game over real HTTP, as CI plays it.
class UnionScenarioTest : public ::testing::Test {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }
    UnionScenarioTest() {
        game.Install(client.server());
        devserver::DevPlayer known = game.player();
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        game.SetPlayer(known);
    }

    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
};

TEST_F(UnionScenarioTest, APlayerFoundsAClanAndAUnionSeesItsMembersAndLeavesIt) {
    auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
    std::vector<std::string> road;
    ASSERT_TRUE(player->Play(UnionScenario::kName, [&road](const std::string& line) { road.push_back(line); }));
    ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
    EXPECT_TRUE(player->reachedGoal()) << player->outcome();
    const std::vector<std::string> expected = {
        "request createclan",     "answer createclan?1",        "request createunion", "answer createunion?1",
        "request myunioninfo",    "answer myunioninfo?1",       "union: Northmark",    "request getunionmemberlist",
        "member clan: Wolfpack",  "request leaveunion",         "answer leaveunion?1", "goal reached"};
    std::size_t at = 0;
    for (const std::string& line : road)
        if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
    EXPECT_EQ(at, expected.size()) << "missing from the road: " << (at < expected.size() ? expected[at] : "");
    EXPECT_EQ(game.player().unionIndex, -1);
    EXPECT_NE(game.player().clanIndex, -1);
}

}  // namespace
}  // namespace game
