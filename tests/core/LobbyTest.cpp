/*
 * Runs the game flow of a full client against a scripted development server and checks the states,
 * windows and requests that result. The fixture steps the client into the LOGIN state and installs
 * the answers that the login sequence needs. A test then signs in through LoginWith or sets a
 * state directly. SetState only marks a change, and the entry actions run at the end of a frame,
 * so tests step or wait with Entered before they look at results. Request order is read from the
 * server's record, and the order of answers against requests from the client's log.
 */
#include "core/Lobby.h"
#include "stage/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/CreateNickName.h"
#include "core/LobbyWindowManager.h"
#include "core/LoginWindow.h"
#include "core/Main.h"
#include "data/CharacterManager.h"
#include "data/CharInvenData.h"
#include "data/UserData.h"
#include "engine/Audio.h"
#include "harness/ClientHarness.h"
#include "platform/Analytics.h"
#include "server/game/AccountCommands.h"
#include "server/game/HeroCommands.h"
#include "ui/MessageBoxManager.h"
#include "ui/TalkWindowManager.h"

namespace game {
namespace {

using devserver::DevHero;
using devserver::DevPlayer;
using devserver::Reply;
using devserver::ServerRequest;

// Sets the state from its Update in one chosen frame and records, in that
// frame's LateUpdate, whether the entry actions had run by then.
class StateSetter : public engine::Component {
public:
    void Update() override {
        if (runtime().time().frameCount != frame) return;
        // The change is made from inside a component's Update, so the test can see how much of it
        // happens within the same frame.
        Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
        stateLoopAfterSet = Main::m_Lobby->m_StateLoop;
    }
    void LateUpdate() override {
        // Entering the lobby reports an analytics screen, so an unchanged count means that the
        // entry has not run yet.
        if (runtime().time().frameCount == frame) lobbyScreensInLateUpdate = Main::m_Analytics->screens().size();
    }
    // No frame has this number, so the component does nothing until a test chooses one.
    long frame = -1;
    // Starts as true so that the check for false passes only if Update really ran and stored the
    // value.
    bool stateLoopAfterSet = true;
    std::size_t lobbyScreensInLateUpdate = 0;
};

class LobbyTest : public ::testing::Test {
protected:
    LobbyTest() {
        client.Step(2);  // NONE, then the LOGIN entry
        // The heroes are read from the player when the request arrives, not when the handler is
        // installed, so the tutorial heroes given below are included.
        client.server().Handle("getcharinven", [this](const ServerRequest&) {
            std::vector<std::vector<std::string>> records;
            for (const DevHero& hero : player.heroes) records.push_back(devserver::HeroCommands::HeroRecord(hero));
            return Reply::Records("1", records);
        });
        // These commands are answered as successful but without records, which is enough for the
        // sequence to go on.
        for (const char* command : {"getmaillist", "getfarminfo", "myclaninfo", "myunioninfo"})
            client.server().Handle(command, [](const ServerRequest&) { return Reply::Answer("1"); });
        player.nickname = "Hero";
        devserver::HeroCommands::GiveTutorialHeroes(player);
    }

    Lobby& lobby() { return client.lobby(); }
    // SetState clears m_StateLoop and the entry sets it again, so the state alone would not show
    // that its entry actions have run.
    bool Entered(LOBBYSTATE state) { return lobby().m_CurState == state && lobby().m_StateLoop; }
    std::size_t ScreenCount(const std::string& screen) {
        const auto& screens = client.analytics().screens();
        return static_cast<std::size_t>(std::count(screens.begin(), screens.end(), screen));
    }

    // The server answers "login" with the player's record; the sign-in window's click starts it.
    void LoginWith(const DevPlayer& signedIn) {
        // The record is captured by value, because the answer is built later, when the caller's
        // player may be gone. Installing the handler also replaces an earlier "login" answer.
        client.server().Handle("login", [signedIn](const ServerRequest&) {
            return Reply::Records("1", {devserver::AccountCommands::LoginRecord(signedIn)});
        });
        Main::m_LoginWindow->m_GoogleID = "device-1";
        lobby().ClickLogin();
    }
    std::vector<std::string> Commands() {
        std::vector<std::string> commands;
        for (const ServerRequest& request : client.Requests()) commands.push_back(request.command());
        return commands;
    }
    // The index of the first log line holding the fragment, or the line count.
    std::size_t LogIndex(const std::string& fragment) {
        const auto& lines = client.log().lines;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.find(fragment) != std::string::npos) return i;
        // The line count is larger than every real index, so an order check whose earlier line
        // never appeared fails.
        return lines.size();
    }

    harness::ClientHarness client;
    DevPlayer player;
};

TEST_F(LobbyTest, TheMachineGoesFromNoneToLoginAndRunsTheLoginEntryOnce) {
    EXPECT_TRUE(Entered(LOBBYSTATE::LOGIN));
    EXPECT_EQ(ScreenCount("Login"), 1u);
    EXPECT_FALSE(lobby().m_EventState.m_ClickLoginBtn);
    // More frames in the same state must not repeat the entry, and no request may go out before a
    // click.
    client.Step(10);
    EXPECT_EQ(ScreenCount("Login"), 1u);
    EXPECT_TRUE(client.Requests().empty());
}

TEST_F(LobbyTest, ASetStateTakesEffectAtTheEndOfTheFrameAndEveryChangeRunsTheEntryAgain) {
    auto* setter = client.main().gameObject().AddComponent<StateSetter>();
    client.Step();  // the setter starts
    // The next Step runs the frame after the current one, so this is the frame in which the setter
    // acts.
    setter->frame = client.runtime().time().frameCount + 1;
    const std::size_t screensBefore = client.analytics().screens().size();
    client.Step();
    // Right after SetState the entry is still pending, which m_StateLoop shows by being false.
    EXPECT_FALSE(setter->stateLoopAfterSet);
    // Not yet in the frame's own late update...
    EXPECT_EQ(setter->lobbyScreensInLateUpdate, screensBefore);
    // ...but by its end.
    EXPECT_TRUE(Entered(LOBBYSTATE::LOBBY));
    EXPECT_EQ(ScreenCount("Lobby"), 1u);
    EXPECT_TRUE(Main::m_LobbyWindowManager->m_isVisible);

    // The same state again: the entry runs again.
    Main::m_LobbyWindowManager->CloseWindow();
    // The window was closed first, so finding it visible again proves that the entry reopened it.
    lobby().SetState(LOBBYSTATE::LOBBY);
    EXPECT_FALSE(lobby().m_StateLoop);
    client.Step();
    EXPECT_EQ(ScreenCount("Lobby"), 2u);
    EXPECT_TRUE(Main::m_LobbyWindowManager->m_isVisible);
}

TEST_F(LobbyTest, AReturningPlayerWithoutClanGetsHeroesMailAndFarmInOrderThenTheLobby) {
    LoginWith(player);
    ASSERT_TRUE(client.StepUntil([&] { return Entered(LOBBYSTATE::LOBBY); }));
    // The player has no clan, so neither the clan nor the union is asked for and the heroes come
    // right after the login.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"login", "getcharinven", "getmaillist", "getfarminfo"}));
    // The party of the login answer was handed on after the heroes arrived.
    ASSERT_NE(Main::m_CharacterManager->GetCharacter(0), nullptr);
    // The login answer carries only the party, while the heroes come with a later answer. Finding
    // heroes in slots 0 and 3 shows that the two were joined.
    EXPECT_EQ(Main::m_CharacterManager->GetCharacter(0)->m_UniqueIndex, 1);
    EXPECT_EQ(Main::m_CharacterManager->GetCharacter(3)->m_CharIndex, 8);
    // The lobby follows the last answer.
    EXPECT_LT(LogIndex("answer getfarminfo?1"), LogIndex("game flow: LOBBY"));
    EXPECT_TRUE(Main::m_LobbyWindowManager->m_isVisible);
    EXPECT_FALSE(Main::m_LoginWindow->m_isVisible);
}

TEST_F(LobbyTest, EachRequestOfTheSequenceWaitsForTheAnswerBeforeIt) {
    // Holding back the heroes' answer opens a gap in which a request sent too early would show up.
    client.server().SetCommandFault("getcharinven", devserver::Fault::Delay(std::chrono::milliseconds(150)));
    LoginWith(player);
    // The two requests are the login and the one for the heroes, whose answer is still out.
    ASSERT_TRUE(client.StepUntil([&] { return client.server().RequestCount() == 2; }));
    // While the heroes' answer is out, nothing else is asked.
    client.Step(3);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"login", "getcharinven"}));
    ASSERT_TRUE(client.StepUntil([&] { return Entered(LOBBYSTATE::LOBBY); }));
    EXPECT_LT(LogIndex("answer getcharinven?1"), LogIndex("request getmaillist"));
    EXPECT_LT(LogIndex("answer getmaillist?1"), LogIndex("request getfarminfo"));
}

TEST_F(LobbyTest, TheClanAndItsUnionAreAskedForFirstWithTheirIndexes) {
    const struct {
        const char* name;
        int clan;
        int alliance;
        std::vector<std::string> commands;
    } cases[] = {
        {"clan in a union", 5, 9, {"login", "myclaninfo", "myunioninfo", "getcharinven", "getmaillist", "getfarminfo"}},
        {"clan alone", 5, -1, {"login", "myclaninfo", "getcharinven", "getmaillist", "getfarminfo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own client, so no player state or recorded request carries over from
        // the case before.
        harness::ClientHarness fresh;
        fresh.Step(2);
        DevPlayer member = player;
        member.clanIndex = c.clan;
        member.unionIndex = c.alliance;
        for (const char* command : {"getcharinven", "getmaillist", "getfarminfo", "myclaninfo", "myunioninfo"})
            fresh.server().Handle(command, [](const ServerRequest&) { return Reply::Answer("1"); });
        fresh.server().Handle("login", [member](const ServerRequest&) {
            return Reply::Records("1", {devserver::AccountCommands::LoginRecord(member)});
        });
        fresh.lobby().ClickLogin();
        // The clan and union answers come back without records, and the sequence still has to
        // reach the lobby.
        ASSERT_TRUE(fresh.StepUntil([&] { return fresh.lobby().m_CurState == LOBBYSTATE::LOBBY; }));
        std::vector<std::string> commands;
        for (const ServerRequest& request : fresh.Requests()) commands.push_back(request.command());
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(fresh.server().RequestsFor("myclaninfo").at(0).Value("ClanIndex"), "5");
        // An alliance of -1 means no union and so no request. Reading the first entry of that
        // empty list with at(0) would throw.
        if (c.alliance != -1) {
            EXPECT_EQ(fresh.server().RequestsFor("myunioninfo").at(0).Value("UnionIndex"), "9");
        }
    }
}

TEST_F(LobbyTest, ANewPlayerGoesToTheIntroTalk) {
    DevPlayer newcomer = player;
    // An empty nickname is what marks a new player; everything else matches the returning one.
    newcomer.nickname = "";
    LoginWith(newcomer);
    ASSERT_TRUE(client.StepUntil([&] { return Entered(LOBBYSTATE::INTRO); }));
    // The newcomer goes through the same requests; only the state after the last answer differs.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"login", "getcharinven", "getmaillist", "getfarminfo"}));
    EXPECT_TRUE(Main::m_TalkWindowManager->m_isVisible);
    EXPECT_EQ(Main::m_TalkWindowManager->m_TalkType, TalkType::Intro);
    EXPECT_FALSE(Main::m_LobbyWindowManager->m_isVisible);
}

TEST_F(LobbyTest, AfterTheIntroTheNicknameWindowOpensAndTheTutorialFollowsItsCompletion) {
    DevPlayer newcomer = player;
    newcomer.nickname = "";
    LoginWith(newcomer);
    ASSERT_TRUE(client.StepUntil([&] { return Entered(LOBBYSTATE::INTRO); }));
    lobby().SetState(LOBBYSTATE::CREATENICKNAME);  // as the end of the intro talk does
    client.Step();
    EXPECT_TRUE(Main::m_CreateNickName->m_isVisible);
    EXPECT_TRUE(lobby().m_FirstLogin);

    // The machine waits on the window's completion: the tutorial stage is
    // asked for half a second after the nickname was accepted, not before.
    const auto tutorialOpened = [] {
        // The table pointer is tested first because it may still be null while no stage has been
        // opened.
        return Main::m_Stage->m_CurStageTable != nullptr && Main::m_Stage->m_CurStageTable->m_Floor == Lobby::kTutorialStageFloor;
    };
    // Frames pass without a name, which shows that the tutorial waits for the nickname and not
    // just for time since the window opened.
    client.Step(20);
    EXPECT_FALSE(tutorialOpened());
    // The window's answer handler is called directly, so the server needs no handler for the name
    // request.
    Main::m_CreateNickName->RES_CreateName("1", "0`Named&");
    EXPECT_EQ(Main::m_UserData->m_UserInfo.m_NickName, "Named");
    // The two steps add up to 0.6 seconds and bracket the half-second wait: nothing at 0.4, the
    // stage at 0.6.
    client.StepSeconds(0.4);
    EXPECT_FALSE(tutorialOpened());
    client.StepSeconds(0.2);
    EXPECT_TRUE(tutorialOpened());
}

TEST_F(LobbyTest, WithANicknameTheNicknameStateOpensNothing) {
    LoginWith(player);
    ASSERT_TRUE(client.StepUntil([&] { return Entered(LOBBYSTATE::LOBBY); }));
    lobby().SetState(LOBBYSTATE::CREATENICKNAME);
    client.Step(20);
    // The state is still entered and kept; only its window and the tutorial are left out when a
    // name exists.
    EXPECT_TRUE(Entered(LOBBYSTATE::CREATENICKNAME));
    EXPECT_FALSE(Main::m_CreateNickName->m_isVisible);
    EXPECT_FALSE(lobby().m_FirstLogin);
    EXPECT_FALSE(client.log().Contains("OpenStage"));
}

TEST_F(LobbyTest, ARefusedLoginReopensTheSignInPageAndTheNextClickTriesAgainWithoutTheLoginEntry) {
    client.server().Handle("login", [](const ServerRequest&) { return Reply::Answer("0"); });
    Main::m_LoginWindow->m_GoogleID = "device-1";
    // The login entry has already played this track once. An unchanged count at the end shows that
    // the second attempt did not go through the entry again.
    const std::size_t music = client.runtime().audio().PlayCount("Battle04");
    EXPECT_EQ(music, 1u);
    lobby().ClickLogin();
    // The request count is reached before the refusal has been handled, so the cleared click flag
    // and the reopened window are awaited too.
    ASSERT_TRUE(client.StepUntil([&] {
        return client.server().RequestCount() == 1 && !lobby().m_EventState.m_ClickLoginBtn &&
               Main::m_LoginWindow->m_isVisible;
    }));
    // A refused login must leave no player ID behind.
    EXPECT_TRUE(client.userData().m_UserInfo.m_ID.empty());
    EXPECT_TRUE(Entered(LOBBYSTATE::LOGIN));
    EXPECT_FALSE(lobby().m_EventState.m_ClickLoginBtn);
    client.Step(5);
    EXPECT_EQ(client.server().RequestCount(), 1u);

    // This replaces the refusing handler, so the same page and the same click now succeed.
    LoginWith(player);
    ASSERT_TRUE(client.StepUntil([&] { return Entered(LOBBYSTATE::LOBBY); }));
    EXPECT_EQ(client.server().RequestsFor("login").size(), 2u);
    // Two login requests but one "Login" screen: the retry started from the state the machine was
    // already in.
    EXPECT_EQ(ScreenCount("Login"), 1u);
    EXPECT_EQ(client.runtime().audio().PlayCount("Battle04"), music);
}

// The message is the player's language's; with no language chosen the first,
// as the three messages have no fourth column.
class LobbyMaintenanceTest : public LobbyTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LobbyMaintenanceTest, MaintenanceQueuesTheExitBoxAndAsksNothingMore) {
    const auto [language, message] = GetParam();
    // The language is copied into a string that the handler owns. The init-capture also avoids
    // naming a structured binding directly in the capture list, which C++17 does not allow.
    client.server().Handle("login", [this, language = std::string(language)](const ServerRequest&) {
        std::vector<std::string> fields = devserver::AccountCommands::LoginRecord(player);
        // The indexes are positions in the login record. Language "1" leads to the message in
        // field 93 and "-1" to the one in field 92.
        fields[12] = language;
        fields[90] = "1";
        fields[92] = "점검 중";
        fields[93] = "Under maintenance";
        return Reply::Records("1", {fields});
    });
    lobby().ClickLogin();
    ASSERT_TRUE(client.StepUntil([&] { return client.messageBox().isShow; }));
    EXPECT_EQ(client.messageBox().m_CurWindowInfo.WindowType, GameMessageType::ExitApp);
    EXPECT_EQ(client.messageBox().m_CurWindowInfo.exp, message);
    // The extra frames give a wrongly continued sequence time to send its next request.
    client.Step(30);
    EXPECT_EQ(Commands(), std::vector<std::string>{"login"});
    EXPECT_EQ(lobby().m_CurState, LOBBYSTATE::LOGIN);
    // The click flag is cleared although the login went no further than the box.
    EXPECT_FALSE(lobby().m_EventState.m_ClickLoginBtn);
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyMaintenanceTest,
                         ::testing::Values(std::pair<const char*, const char*>{"1", "Under maintenance"},
                                           std::pair<const char*, const char*>{"-1", "점검 중"}));

TEST_F(LobbyTest, TheFirstLobbyEntryAfterANewNicknamePlaysTheFirstLobbyTalkASecondLater) {
    LoginWith(player);
    ASSERT_TRUE(client.StepUntil([&] { return Entered(LOBBYSTATE::LOBBY); }));
    Main::m_UserData->iGetDayRewardArrayIndex = 3;
    // The flag is set by hand instead of going through the nickname window and the tutorial. The
    // player is already in the lobby, so setting the same state again runs its entry.
    lobby().m_FirstLogin = true;
    lobby().SetState(LOBBYSTATE::LOBBY);
    client.Step();
    // The entry ran in the step before, so these two waits bracket one second: nothing at 0.9, the
    // talk at 1.1.
    client.StepSeconds(0.9);
    EXPECT_FALSE(Main::m_TalkWindowManager->m_isVisible);
    client.StepSeconds(0.2);
    EXPECT_TRUE(Main::m_TalkWindowManager->m_isVisible);
    EXPECT_EQ(Main::m_TalkWindowManager->m_TalkType, TalkType::FirstLobbyTalk);
    // The entry uses up the flag, so a later lobby entry does not start this talk again.
    EXPECT_FALSE(lobby().m_FirstLogin);
    // The daily reward waits for the end of that talk.
    EXPECT_EQ(Main::m_UserData->iGetDayRewardArrayIndex, 3);
}

TEST_F(LobbyTest, APendingDailyRewardIsConsumedByOneLobbyEntry) {
    LoginWith(player);
    ASSERT_TRUE(client.StepUntil([&] { return Entered(LOBBYSTATE::LOBBY); }));
    Main::m_UserData->iGetDayRewardArrayIndex = 2;
    lobby().SetState(LOBBYSTATE::LOBBY);
    client.Step();
    // No first-lobby talk is due here, so the entry takes the reward at once, and -1 stands for
    // none pending.
    EXPECT_EQ(Main::m_UserData->iGetDayRewardArrayIndex, -1);
}

}  // namespace
}  // namespace game
