/*
 * Runs a named scenario as a chain of tasks that wait for a condition, tap or type through UI ids,
 * and write each step to the road. A step that goes wrong throws nothing: it calls Fail, which
 * sets m_finished, and the roads test that flag after the steps they await and leave early. Play
 * has to come first, since it makes the road that the taps, the typing and the waits write to
 * without a null test. At the end of a road a ScenarioGoal compares the account with the server
 * and sets the outcome.
 */
#include "core/ScenarioPlayer.h"

#include <utility>

#include "core/CreateNickName.h"
#include "core/Lobby.h"
#include "core/LobbyWindowManager.h"
#include "core/LoginWindow.h"
#include "core/Main.h"
#include "core/ScenarioGoal.h"
#include "data/StageRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "stage/Stage.h"
#include "stage/StageScenario.h"
#include "ui/TalkWindowManager.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Button.h"
#include "widgets/TextInput.h"

namespace game {

bool ScenarioPlayer::Play(const std::string& name, RoadLog::Output output) {
    const Scenario* scenario = FindScenario(name);
    // The name is looked up before anything is made, so an unknown one leaves no road and no log
    // sink behind.
    if (scenario == nullptr) return false;
    m_road = std::make_unique<RoadLog>(std::move(output));
    // The log is given a raw pointer while m_road keeps the ownership, so OnDestroy has to take
    // the sink out before the road is freed.
    runtime().log().AddSink(m_road.get());
    m_road->Say("scenario " + name);
    StartTask(PlayInMainScene(*scenario));
    return true;
}

// The task holds the scenario by reference across frames. That works because the entry lives in
// the static table of Scenarios(); a temporary Scenario passed here would dangle after the first
// wait.
engine::Task ScenarioPlayer::PlayInMainScene(const Scenario& scenario) {
    // The program starts in the logo scene: the road shows it, and the
    // scenario's steps begin once the main scene's hub has started.
    engine::Task hub = WaitFor("the main scene", [] { return Main::m_Lobby != nullptr; });
    co_await std::move(hub);
    if (m_finished) co_return;
    engine::Task play = scenario.play(*this);
    co_await std::move(play);
}

const ScenarioPlayer::Scenario* ScenarioPlayer::FindScenario(const std::string& name) {
    for (const Scenario& scenario : Scenarios())
        if (name == scenario.name) return &scenario;
    return nullptr;
}

std::vector<std::string> ScenarioPlayer::Names() {
    std::vector<std::string> names;
    for (const Scenario& scenario : Scenarios()) names.emplace_back(scenario.name);
    return names;
}

// No view gives nullopt, which differs from an empty map: that is a server that holds no facts.
// The view is called anew each time, so the caller gets the state of that moment.
std::optional<ScenarioPlayer::ServerFacts> ScenarioPlayer::ServerState() const {
    if (!m_serverView) return std::nullopt;
    return m_serverView();
}

void ScenarioPlayer::Say(const std::string& line) {
    if (m_road) m_road->Say(line);
}

void ScenarioPlayer::LateUpdate() {
    if (m_road) m_road->Observe(runtime());
}

void ScenarioPlayer::OnDestroy() {
    if (m_road) runtime().log().RemoveSink(m_road.get());
}

void ScenarioPlayer::Finish(bool goal, std::string outcome) {
    // The first outcome stands. After a wait has timed out, a later Finish(true, ...) changes
    // nothing and writes no second line to the road.
    if (m_finished) return;
    m_finished = true;
    m_goal = goal;
    m_outcome = std::move(outcome);
    if (m_road) m_road->Say((goal ? "goal reached: " : "goal not reached: ") + m_outcome);
}

bool ScenarioPlayer::InState(LOBBYSTATE state) {
    const Lobby* lobby = Main::m_Lobby;
    // The state alone is not enough: m_StateLoop must be set as well. A missing lobby counts as
    // not in the state, so this can be polled before the main scene is up.
    return lobby != nullptr && lobby->m_CurState == state && lobby->m_StateLoop;
}

bool ScenarioPlayer::Shown(int id) {
    engine::SceneObject* object = Main::m_Vesk_IDManager ? Main::m_Vesk_IDManager->FindObjectInID(id) : nullptr;
    // An active object under an inactive parent counts as not shown.
    return object != nullptr && object->activeInHierarchy();
}

bool ScenarioPlayer::Tap(int id, const std::string& what) {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    widgets::Button* button = ids != nullptr ? ids->FindInID<widgets::Button>(id) : nullptr;
    // Refuses what a person could not tap: a button that is missing, hidden or disabled. The
    // refusal already ends the scenario through Fail, so a caller that gets false only has to
    // return.
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !button->isEnabled()) {
        Fail("cannot tap " + std::to_string(id) + " (" + what + ")");
        return false;
    }
    // Written before the click, so that whatever the click sets off comes after the tap on the
    // road.
    m_road->Say("tap " + std::to_string(id) + " (" + what + ")");
    button->Click();
    return true;
}

bool ScenarioPlayer::Type(int id, const std::string& text) {
    Vesk_IDManager* ids = Main::m_Vesk_IDManager;
    widgets::TextInput* input = ids != nullptr ? ids->FindInID<widgets::TextInput>(id) : nullptr;
    if (input == nullptr || !input->gameObject().activeInHierarchy()) {
        Fail("cannot type into " + std::to_string(id));
        return false;
    }
    m_road->Say("type \"" + text + "\" into " + std::to_string(id));
    input->SetValue(text);
    return true;
}

// Both parameters are taken by value because the task outlives the call that made it. The
// condition is polled once a frame and tested before the clock, so one that comes true late still
// counts. Unscaled time keeps the limit the same when game time is slowed or stopped: a wait begun
// at 12 s gives up in the first frame past 72 s. Callers must test m_finished afterwards, since a
// timeout also just ends the task.
engine::Task ScenarioPlayer::WaitFor(std::string what, std::function<bool()> condition) {
    const double limit = runtime().time().unscaledTime + kWaitLimit;
    while (!condition()) {
        if (runtime().time().unscaledTime > limit) {
            Fail("timed out waiting for " + what);
            co_return;
        }
        co_await engine::NextFrame();
    }
    // A person takes a moment to see what came up before acting on it.
    co_await engine::WaitRealtime(kReactionSeconds);
    // Puts windows that opened or closed during the pause on the road before the caller's next tap
    // or typing.
    m_road->Observe(runtime());
}

engine::Task ScenarioPlayer::TouchScreen() {
    const engine::Screen& screen = runtime().screen();
    const engine::Vector3 centre(screen.width() / 2.0f, screen.height() / 2.0f, 0.0f);
    runtime().input().PointerDown(centre);
    // Press and release fall in different frames, so a frame can see the pointer held down; the
    // second wait lets the release be handled before the caller looks again.
    co_await engine::NextFrame();
    runtime().input().PointerUp(centre);
    co_await engine::NextFrame();
}

// Ends at once with 0 touches if no talk is visible, so the caller has to wait for the talk to
// show first.
engine::Task ScenarioPlayer::TouchThroughTalk() {
    int touches = 0;
    while (Main::m_TalkWindowManager != nullptr && Main::m_TalkWindowManager->m_isVisible) {
        // Counted before the touch: 200 touches are sent, and only a talk still visible after the
        // 200th fails the scenario.
        if (++touches > kTalkTouchLimit) {
            Fail("the talk did not end after " + std::to_string(kTalkTouchLimit) + " touches");
            co_return;
        }
        engine::Task touch = TouchScreen();
        co_await std::move(touch);
    }
    m_road->Say("talk passed with " + std::to_string(touches) + " touches");
}

engine::Task ScenarioPlayer::SignInAsGuest() {
    engine::Task signInPage = WaitFor("the sign-in page", [] {
        return Main::m_LoginWindow != nullptr && Main::m_LoginWindow->m_isVisible &&
               Shown(LoginWindow::kLoginSelectRootId);
    });
    co_await std::move(signInPage);
    if (m_finished || !Tap(LoginWindow::kGuestLoginButtonId, "guest sign-in")) co_return;

    // The click counts once the game flow waits for it.
    engine::Task serverPage = WaitFor("the server page", [] {
        return Shown(LoginWindow::kServerSelectRootId) && InState(LOBBYSTATE::LOGIN);
    });
    co_await std::move(serverPage);
    if (m_finished || !Tap(LoginWindow::kServer1ButtonId, "server 1")) co_return;

    // The login and its sequence end in the intro or the lobby, or the
    // sign-in window comes back after a refusal.
    engine::Task login = WaitFor("the end of the login", [] {
        // A visible window alone does not mean a refusal: the click flag must also be down.
        const bool refused = Main::m_LoginWindow != nullptr && Main::m_LoginWindow->m_isVisible &&
                             Main::m_Lobby != nullptr && !Main::m_Lobby->m_EventState.m_ClickLoginBtn;
        return refused || InState(LOBBYSTATE::INTRO) || InState(LOBBYSTATE::LOBBY);
    });
    co_await std::move(login);
    if (!m_finished && Main::m_LoginWindow != nullptr && Main::m_LoginWindow->m_isVisible)
        Fail("the login was refused");
}

// A static function, because the scenario table holds plain function pointers, which cannot point
// to a member function such as NewUserRoad.
engine::Task ScenarioPlayer::PlayNewUser(ScenarioPlayer& self) {
    return self.NewUserRoad();
}

engine::Task ScenarioPlayer::NewUserRoad() {
    engine::Task signIn = SignInAsGuest();
    co_await std::move(signIn);
    if (m_finished) co_return;
    // The sign-in ends in either the intro or the lobby, so any state but the intro means this
    // account does not suit the scenario.
    if (!InState(LOBBYSTATE::INTRO)) {
        Fail("the account has a nickname already: no intro for a new user");
        co_return;
    }

    engine::Task talkShown = WaitFor("the intro talk", [] {
        return Main::m_TalkWindowManager != nullptr && Main::m_TalkWindowManager->m_isVisible;
    });
    co_await std::move(talkShown);
    if (m_finished) co_return;
    engine::Task intro = TouchThroughTalk();
    co_await std::move(intro);
    if (m_finished) co_return;

    engine::Task nicknameWindow = WaitFor("the nickname window", [] {
        return Main::m_CreateNickName != nullptr && Main::m_CreateNickName->m_isVisible;
    });
    co_await std::move(nicknameWindow);
    if (m_finished || !Type(CreateNickName::kNameInputId, kNickName)) co_return;
    if (!Tap(CreateNickName::kOKButtonId, "nickname OK")) co_return;

    // Waits for the name to appear in the client's account data, which the tap on OK does not by
    // itself prove.
    engine::Task stored = WaitFor("the nickname to be accepted", [] {
        return Main::m_UserData != nullptr && Main::m_UserData->m_UserInfo.m_NickName == kNickName;
    });
    co_await std::move(stored);
    if (m_finished) co_return;

    engine::Task battle = WaitFor("the tutorial battle", [] { return InState(LOBBYSTATE::STAGE); });
    co_await std::move(battle);
    if (m_finished) co_return;
    engine::Task tutorial = StageScenario::PlayTutorialBattle(*this);
    co_await std::move(tutorial);
    if (m_finished) co_return;
    engine::Task lobby = WaitFor("the lobby after the tutorial battle", [] { return InState(LOBBYSTATE::LOBBY); });
    co_await std::move(lobby);
    if (m_finished) co_return;
    // Made only now because the constructor reads the server's facts: a goal made before the
    // battle would hold the account as it was then.
    ScenarioGoal goal(*this);
    CheckAccount(goal);
    goal.Check(Main::m_UserData->m_UserInfo.m_NickName == kNickName, "the nickname is not the one typed");
    goal.Finish(*this, "nickname created, the tutorial battle played to the lobby");
}

engine::Task ScenarioPlayer::PlayReturning(ScenarioPlayer& self) {
    return self.ReturningRoad();
}

engine::Task ScenarioPlayer::ReturningRoad() {
    engine::Task signIn = SignInAsGuest();
    co_await std::move(signIn);
    if (m_finished) co_return;
    if (!InState(LOBBYSTATE::LOBBY)) {
        Fail("the account has no nickname: a returning user was expected");
        co_return;
    }
    // The lobby state does not prove that the lobby's window is up, so the window gets a wait of
    // its own.
    engine::Task lobby = WaitFor("the lobby screen", [] {
        return Main::m_LobbyWindowManager != nullptr && Main::m_LobbyWindowManager->m_isVisible;
    });
    co_await std::move(lobby);
    if (m_finished) co_return;
    ScenarioGoal goal(*this);
    CheckAccount(goal);
    goal.Check(!Main::m_UserData->m_UserInfo.m_NickName.empty(), "the account has no nickname");
    goal.Finish(*this, "reached the lobby");
}

void ScenarioPlayer::CheckAccount(ScenarioGoal& goal) {
    const UserData* user = Main::m_UserData;
    if (user == nullptr) {
        goal.Check(false, "no account");
        return;
    }
    // A missing counter reads as -1, so the failure text shows -1 beside the server's number
    // instead of a null pointer being followed.
    const auto counter = [](const ValueController* value) { return value != nullptr ? value->GetValue() : -1; };
    goal.Check(!user->m_UserInfo.m_ID.empty(), "the account has no id");
    // From here on the checks need a server view; without one, only the test for an empty id above
    // can fail.
    goal.Same("the account", user->m_UserInfo.m_ID, "userId");
    goal.Same("the nickname", user->m_UserInfo.m_NickName, "nickname");
    goal.Same("gold", counter(user->m_GoldController), "gold");
    goal.Same("rubies", counter(user->m_JewelController), "jewels");
    goal.Same("raid tickets", counter(user->m_RaidTicketController), "raidTickets");
    goal.Same("highest cleared stage", user->m_UserInfo.m_iMaxClearStageIndex, "maxClearStage");
}

}  // namespace game
