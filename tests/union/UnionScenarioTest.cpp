/*
 * Plays the scripted union scenario through a client harness whose server is backed by a default
 * game, then checks both the player's log and the state the game ends in. The fixture links the
 * two and makes the stored player match the client's device before a test starts. The first test
 * expects the goal to be reached; the parameterised one overrides a single command beforehand and
 * expects the run to finish without it, naming the check that failed.
 */
#include "union/UnionScenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Main.h"
#include "core/ScenarioPlayer.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "core/MainScene.h"
#include "server/game/DefaultGame.h"
#include "server/game/PlayerFacts.h"
#include "server/game/UnionCommands.h"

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
        // Installed first, so a test that later handles a command itself replaces the default
        // game's answer.
        game.Install(client.server());
        devserver::DevPlayer known = game.player();
        // The stored account takes this device's id, so the signing-in client is met as an
        // existing player.
        known.accountId = client.scene().deviceId().Get();
        known.nickname = "Returning";
        game.SetPlayer(known);
    }

    // Plays the scenario to its end, its goal checked against the default game.
    ScenarioPlayer* Play(std::vector<std::string>& road) {
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        // Reads the game anew at each call, so the goal is judged on the server's present state
        // and not on a copy from the start.
        player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
        EXPECT_TRUE(player->Play(UnionScenario::kName, [&road](const std::string& line) { road.push_back(line); }));
        // EXPECT is used since GoogleTest's ASSERT macros need a void function; callers therefore
        // assert finished() themselves.
        EXPECT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
        return player;
    }

    // Declared before the client so that it is destroyed after it: the client's server holds
    // handlers installed by this game.
    devserver::DefaultGame game;
    harness::ClientHarness client{Options()};
};

TEST_F(UnionScenarioTest, APlayerFoundsAClanAndAUnionSeesItsMembersAndLeavesIt) {
    std::vector<std::string> road;
    ScenarioPlayer* player = Play(road);
    ASSERT_TRUE(player->finished());
    EXPECT_TRUE(player->reachedGoal()) << player->outcome();
    const std::vector<std::string> expected = {
        "request createclan",     "answer createclan?1",        "request createunion", "answer createunion?1",
        "request myunioninfo",    "answer myunioninfo?1",       "union: Northmark",    "request getunionmemberlist",
        "member clan: Wolfpack",  "request leaveunion",         "answer leaveunion?1", "goal reached"};
    // Looks for the expected lines in order, as prefixes, and passes over other lines between
    // them. "answer createclan?1" thus matches a longer line, but a step out of order leaves `at`
    // short of 12.
    std::size_t at = 0;
    for (const std::string& line : road)
        if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
    EXPECT_EQ(at, expected.size()) << "missing from the road: " << (at < expected.size() ? expected[at] : "");
    // Checked on the server's side: the union is gone while the clan founded on the way stays.
    EXPECT_EQ(game.player().unionIndex, -1);
    EXPECT_NE(game.player().clanIndex, -1);
}

// A union mode broken on one side: the road still runs to its end, and the
// goal is not reached.
struct BrokenUnionMode {
    const char* name;
    const char* command;
    std::function<devserver::Reply(const devserver::ServerRequest&)> answer;
    const char* failedCheck;
    // GoogleTest prints a parameter through this; without it a failure would show the struct's raw
    // bytes.
    friend void PrintTo(const BrokenUnionMode& mode, std::ostream* out) { *out << mode.name; }
};

class UnionScenarioBrokenModeTest : public UnionScenarioTest, public ::testing::WithParamInterface<BrokenUnionMode> {};

TEST_P(UnionScenarioBrokenModeTest, TheGoalIsNotReached) {
    // Replaces the answer before Play, so the scenario meets the broken mode from its first
    // request.
    client.server().Handle(GetParam().command, GetParam().answer);
    std::vector<std::string> road;
    ScenarioPlayer* player = Play(road);
    ASSERT_TRUE(player->finished());
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_NE(player->outcome().find(GetParam().failedCheck), std::string::npos) << player->outcome();
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UnionScenarioBrokenModeTest,
    ::testing::Values(
        // The leave is answered as done, but the server keeps the clan in the union.
        BrokenUnionMode{"LeaveNotApplied", "leaveunion",
                        [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); }, "the union left"},
        // The member tab lists another union's clan instead of the player's.
        BrokenUnionMode{"MembersOfAnotherUnion", "getunionmemberlist",
                        [](const devserver::ServerRequest&) {
                            // Using the present time keeps the row within the day the lists keep,
                            // so the check fails over whose clan is listed and not over an empty
                            // list.
                            const std::string seen = std::to_string(static_cast<long long>(devserver::UnionCommands::Now()));
                            return devserver::Reply::Records(
                                "1", {{"101", "Dawnriders", "2026-02-01", "5", "40", "4", seen, "Aurora", "-1", "21", "DawnPact"}});
                        },
                        "the member clans leave out the player's clan"}),
    [](const ::testing::TestParamInfo<BrokenUnionMode>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
