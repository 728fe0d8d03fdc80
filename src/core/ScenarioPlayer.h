#pragma once
// Plays the client as a person would, for the program's --scenario option:
// it taps buttons by their UI ids, touches the screen to pass talks, types
// into text inputs, and waits for windows and game-flow states, writing the
// road it takes (RoadLog) as it goes.  Every wait has a time limit; a
// scenario ends with its goal reached or with the reason it was not.
//
//   newuser    signs in as a guest on server 1, watches the intro talk,
//              chooses a nickname, and plays the tutorial battle to the lobby.
//   returning  signs in as a guest whose account has a nickname and waits
//              for the lobby.
// Both goals check the signed-in account as the client and the server hold
// it (ScenarioGoal).
//
// Every scenario is one line of ScenarioPlayer::Scenarios() (ScenarioTable.cpp):
// its name, whether the embedded server's player has played before, and the
// task that plays it.  A subsystem's scenario lives beside the subsystem and
// uses the steps below.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LOBBYSTATE.h"
#include "core/RoadLog.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class ScenarioGoal;

class ScenarioPlayer : public engine::Component {
public:
    static constexpr const char* kNewUser = "newuser";
    static constexpr const char* kReturning = "returning";
    static constexpr const char* kNickName = "Newbie";
    // The longest wait for one window or state, in seconds.
    static constexpr double kWaitLimit = 60;
    // The pause between seeing a window and acting on it, in seconds.
    static constexpr float kReactionSeconds = 0.3f;
    // The most screen touches a talk is given to end.
    static constexpr int kTalkTouchLimit = 200;

    struct Scenario {
        const char* name;
        // True: the device's guest account has a nickname (has played before).
        bool returningAccount;
        engine::Task (*play)(ScenarioPlayer& player);
    };
    static const std::vector<Scenario>& Scenarios();
    static const Scenario* FindScenario(const std::string& name);
    static std::vector<std::string> Names();

    // What the development server holds of the player, as named texts: the
    // program's embedded server, or a test's.  The goals check the modes'
    // outcomes against it; without a view (a server outside the program)
    // only the client's side is checked.
    using ServerFacts = std::map<std::string, std::string>;
    void SetServerView(std::function<ServerFacts()> view) { m_serverView = std::move(view); }
    std::optional<ServerFacts> ServerState() const;

    // Starts the scenario and writes its road to the output; false (and
    // nothing started) for an unknown name.
    bool Play(const std::string& name, RoadLog::Output output);

    bool finished() const { return m_finished; }
    bool reachedGoal() const { return m_goal; }
    const std::string& outcome() const { return m_outcome; }
    const RoadLog* road() const { return m_road.get(); }

    // The windows and boxes of the frame, after its updates and tasks.
    void LateUpdate() override;
    void OnDestroy() override;

    // Steps the scenarios are made of.
    static engine::Task PlayNewUser(ScenarioPlayer& player);
    static engine::Task PlayReturning(ScenarioPlayer& player);
    // The sign-in window's guest button, then server 1; ends once the login
    // sequence has ended in the intro or the lobby (or failed).
    engine::Task SignInAsGuest();
    // Waits until the condition holds; past the time limit the scenario fails.
    engine::Task WaitFor(std::string what, std::function<bool()> condition);
    engine::Task TouchScreen();
    // Plays a talk to its end by touching the screen.
    engine::Task TouchThroughTalk();

    bool Tap(int id, const std::string& what);
    bool Type(int id, const std::string& text);
    static bool InState(LOBBYSTATE state);
    static bool Shown(int id);
    void Finish(bool goal, std::string outcome);
    void Fail(std::string outcome) { Finish(false, std::move(outcome)); }
    // Writes one line of the road.
    void Say(const std::string& line);

private:
    // Waits for the main scene's hub, then plays the scenario.
    engine::Task PlayInMainScene(const Scenario& scenario);
    engine::Task NewUserRoad();
    // The signed-in account as the client and the server hold it.
    static void CheckAccount(ScenarioGoal& goal);
    engine::Task ReturningRoad();

    std::unique_ptr<RoadLog> m_road;
    std::function<ServerFacts()> m_serverView;
    bool m_finished = false;
    bool m_goal = false;
    std::string m_outcome;
};

}  // namespace game
