/*
 * Plays whole scenarios through a real client and the development server's default game, then
 * judges them by the lines the player printed, the server's player record and the requests sent.
 * The game's handlers go into the client's server, a ScenarioPlayer component drives the client
 * while frames are stepped, and the server view lets the player read the game's current facts. One
 * fixture adds the player to a client that is already built; the other starts it from a hook that
 * runs before the first scene. In both, the game must be built before the client and destroyed
 * after it.
 */
#include "core/ScenarioPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lobby.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/game/DefaultGame.h"
#include "server/game/PlayerFacts.h"

namespace game {
namespace {

// The lines appear in this order (others may come between them).
void ExpectInOrder(const std::vector<std::string>& road, const std::vector<std::string>& expected) {
    // Index of the next expected line. A road line moves it on by one at most, when it begins with
    // that text, so "tap 1042" accepts "tap 1042 (guest sign-in)". With expected a, b, c and the
    // road a, c, b, it stops at 2 and c is named as missing, although c came earlier.
    std::size_t at = 0;
    for (const std::string& line : road)
        if (at < expected.size() && line.rfind(expected[at], 0) == 0) ++at;
    // The inner test keeps the message from indexing past the end when all expected lines were
    // found.
    EXPECT_EQ(at, expected.size()) << "missing from the road: " << (at < expected.size() ? expected[at] : "");
}

// The program's scenarios, played in-process against the development
// server's default game over real HTTP, frames stepped on the manual clock.
class ScenarioPlayerTest : public ::testing::Test {
protected:
    static harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        return options;
    }

    // Runs after the members are built, so the client's server already exists here.
    ScenarioPlayerTest() { game.Install(client.server()); }

    // Plays to the end; the road it printed.
    std::vector<std::string> PlayToTheEnd(const std::string& name) {
        auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
        player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
        std::vector<std::string> printed;
        // EXPECT rather than ASSERT: gtest's fatal checks need a function returning void, and this
        // one returns the road.
        EXPECT_TRUE(player->Play(name, [&printed](const std::string& line) { printed.push_back(line); }));
        // The limit turns a scenario that never finishes into a failed check instead of an endless
        // loop.
        EXPECT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
        EXPECT_TRUE(player->reachedGoal()) << player->outcome();
        // A RoadLog drops its oldest lines beyond kKeptLines, while the callback receives each
        // one. The two match only as long as the scenario's road fits within that limit.
        EXPECT_EQ(printed, player->road()->lines());
        return printed;
    }

    devserver::DefaultGame game;  // outlives the server that calls it
    harness::ClientHarness client{Options()};
};

TEST_F(ScenarioPlayerTest, ANewUserSignsInWatchesTheIntroAndChoosesANickname) {
    const std::vector<std::string> road = PlayToTheEnd(ScenarioPlayer::kNewUser);
    ExpectInOrder(road, {"scenario newuser", "state NONE", "window LoginWindow opened", "state LOGIN",
                         "tap 1042 (guest sign-in)", "tap 1021 (server 1)", "window LoginWindow closed",
                         "request login", "answer login?1", "request getcharinven", "answer getcharinven?1",
                         "request getmaillist", "answer getmaillist?1", "request getfarminfo",
                         "answer getfarminfo?1", "state INTRO", "window TalkWindowManager opened",
                         "state CREATENICKNAME", "window CreateNickName opened", "type \"Newbie\" into 8201",
                         "tap 8203 (nickname OK)", "request createnickname", "answer createnickname?1",
                         "window CreateNickName closed", "state STAGE", "window StageWindowManager opened",
                         "tap 8552 (tutorial tip)", "state LOBBY", "goal reached: nickname created, the tutorial battle played to the lobby"});
    // The tutorial battle asks the server nothing.
    for (const devserver::ServerRequest& request : client.Requests()) {
        EXPECT_NE(request.command(), "startstage");
        EXPECT_NE(request.command(), "stageclear");
    }
    EXPECT_EQ(game.player().nickname, ScenarioPlayer::kNickName);
    // The guest sign-in identifies the account by the device id; the returning-user test relies on
    // the same link.
    EXPECT_EQ(game.player().accountId, client.scene().deviceId().Get());
    // The road names commands and results only.
    for (const std::string& line : road) {
        EXPECT_EQ(line.find(harness::ClientHarness::kTestKeyText), std::string::npos) << line;
        EXPECT_EQ(line.find("LoginKey"), std::string::npos) << line;
        EXPECT_EQ(line.find(game.player().userId), std::string::npos) << line;
    }
}

TEST_F(ScenarioPlayerTest, AReturningUserReachesTheLobby) {
    // Starts from a copy of the game's own player, so fields not set here keep their defaults. The
    // account id must equal the device id for the login to find this nickname, and the record must
    // be in place before the scenario plays.
    devserver::DevPlayer known = game.player();
    known.accountId = client.scene().deviceId().Get();
    known.nickname = "Returning";
    game.SetPlayer(known);
    const std::vector<std::string> road = PlayToTheEnd(ScenarioPlayer::kReturning);
    ExpectInOrder(road, {"scenario returning", "tap 1042", "tap 1021", "request login", "answer login?1",
                         "request getfarminfo", "answer getfarminfo?1", "state LOBBY",
                         "window LobbyWindowManager opened", "goal reached: reached the lobby"});
    EXPECT_EQ(client.lobby().GetState(), LOBBYSTATE::LOBBY);
}

TEST_F(ScenarioPlayerTest, ARefusedLoginEndsTheScenarioWithoutItsGoal) {
    // Registered after the fixture installed the game, so this answer takes the place of the
    // game's own login. The result is "0", where an accepted login shows as "answer login?1".
    client.server().Handle("login", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("0"); });
    auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
    // No print callback is given; the road still keeps its lines, and the last one is read below.
    ASSERT_TRUE(player->Play(ScenarioPlayer::kNewUser, {}));
    ASSERT_TRUE(client.StepUntil([player] { return player->finished(); }, 20000));
    EXPECT_FALSE(player->reachedGoal());
    EXPECT_EQ(player->outcome(), "the login was refused");
    EXPECT_EQ(player->road()->lines().back(), "goal not reached: the login was refused");
}

// The program's start: the new-user scenario is played by a player on an
// object of its own, made before the first scene; the client then opens on
// the logo scene, and the main scene follows when the logo ends.
class ScenarioPlayerStartUpTest : public ::testing::Test {
protected:
    ScenarioPlayerStartUpTest() { game.Install(client.server()); }

    // Not static, unlike the other fixture's, because the hook captures this to reach the game,
    // the player and the printed lines.
    harness::ClientHarnessOptions Options() {
        harness::ClientHarnessOptions options;
        options.deliverSignIns = true;
        options.startWithLogo = true;
        options.beforeScene = [this](engine::Runtime& runtime) {
            engine::SceneObject* object = runtime.CreateObject("ScenarioPlayer");
            // The object has to survive the change from the logo scene to the main scene, or the
            // player would be destroyed midway through its scenario.
            object->DontDestroyOnLoad();
            player = object->AddComponent<ScenarioPlayer>();
            player->SetServerView([this] { return devserver::PlayerFacts::Of(game.player()); });
            EXPECT_TRUE(player->Play(ScenarioPlayer::kNewUser, [this](const std::string& line) { printed.push_back(line); }));
        };
        return options;
    }

    devserver::DefaultGame game;  // outlives the server that calls it
    std::vector<std::string> printed;
    ScenarioPlayer* player = nullptr;
    // Declared last: the hook passed in here writes to printed and player, which must be
    // initialised by then. Placed before them, their own initialisers would wipe what the hook
    // stored.
    harness::ClientHarness client{Options()};
};

TEST_F(ScenarioPlayerStartUpTest, TheNewUserRoadStartsInTheLogoScene) {
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(client.StepUntil([this] { return player->finished(); }, 20000));
    EXPECT_TRUE(player->reachedGoal()) << player->outcome();
    // Fatal, because the four indexed reads below need these lines to exist.
    ASSERT_GE(printed.size(), 4u);
    EXPECT_EQ(printed[0], "scenario newuser");
    EXPECT_EQ(printed[1], "scene Logo loading");
    EXPECT_EQ(printed[2], "scene marbletop loading");
    EXPECT_EQ(printed[3], "state NONE");
    ExpectInOrder(printed, {"window LoginWindow opened", "tap 1042 (guest sign-in)", "request login",
                            "answer login?1", "state CREATENICKNAME", "request createnickname",
                            "answer createnickname?1", "state LOBBY", "goal reached: nickname created"});
    EXPECT_EQ(game.player().nickname, ScenarioPlayer::kNickName);
}

TEST_F(ScenarioPlayerStartUpTest, NoStepIsTakenWhileTheLogoPlays) {
    ASSERT_NE(player, nullptr);
    // Short enough to end while the logo is still showing: the main scene is not built, and the
    // scenario has started but tapped and requested nothing.
    client.StepSeconds(1.5);
    EXPECT_FALSE(client.scene().built());
    EXPECT_FALSE(player->finished());
    EXPECT_EQ(printed, (std::vector<std::string>{"scenario newuser", "scene Logo loading"}));
    EXPECT_TRUE(client.Requests().empty());
}

TEST_F(ScenarioPlayerTest, AnUnknownScenarioStartsNothing) {
    auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
    EXPECT_FALSE(player->Play("speedrun", {}));
    client.Step(5);
    // A refused scenario never counts as finished, so waiting on finished() would run to its
    // limit; check the result of Play first. No road is created either, so road() is null here.
    EXPECT_FALSE(player->finished());
    EXPECT_EQ(player->road(), nullptr);
}

}  // namespace
}  // namespace game
