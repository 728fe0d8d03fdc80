#pragma once
// The game flow: which top-level situation the player is in (signing in, the
// intro, choosing a nickname, the lobby, a battle) and what is set up when one
// of them is entered.
//
// init starts one endless task (FSM).  At the end of every frame it runs the
// entry actions of the current state once; SetState only records the new
// state and clears m_StateLoop, so a change takes effect at the end of the next
// frame in which the machine is not waiting, and every change, also to the
// state it already is in, runs the entry actions again.  An entry action that
// waits for another task suspends the machine until that task has ended.
//
// The sign-in itself runs here: LOGIN waits for the sign-in window's login
// click (ClickLogin), sends "login", and after a successful answer loads the
// tables and the player's clan, union, heroes, mail and farm, one request
// after the other, before it enters the intro (a new player) or the lobby.
// A server under maintenance gets the quit box and nothing more: the sequence
// stops there.

#include <string>
#include <vector>

#include "core/EventState.h"
#include "core/LOBBYSTATE.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class Lobby : public engine::Component {
public:
    // Floors of the stage rows that carry the flow's talks and the tutorial.
    static constexpr int kIntroTalkFloor = 9999;
    static constexpr int kTutorialStageFloor = 10000;
    static constexpr int kFirstLobbyTalkFloor = 10001;
    // The wait before the first-lobby talk of a new player.
    static constexpr float kFirstLobbyTalkDelay = 1;
    static constexpr const char* kLoginText = "Login...";

    LOBBYSTATE m_CurState = LOBBYSTATE::NONE;
    EventState m_EventState;
    // The entry actions of the current state have run.
    bool m_StateLoop = false;
    // The nickname was created in this run: the next lobby entry plays the
    // first-lobby talk.
    bool m_FirstLogin = false;

    // Starts the state machine; the hub calls it once at start-up.
    void init();
    // The new state's entry actions run at the end of the next frame.  LOBBY
    // also starts the lobby-scene task, on every call.
    void SetState(LOBBYSTATE _State);
    LOBBYSTATE GetState() const { return m_CurState; }
    // A server button of the sign-in window was pressed.
    void ClickLogin();

    // The state machine: endless.
    engine::Task FSM();

    // The state's name as the enumeration spells it.
    static const char* ToString(LOBBYSTATE state);

    GC_MESSAGES(engine::Component, engine::Method("ClickLogin", &Lobby::ClickLogin))

private:
    // The entry actions of the current state (m_StateLoop is set first).
    engine::Task RunEntryActions();
    void EnterNone();
    void EnterLogin();
    // The per-frame part of LOGIN: the login after a click.
    engine::Task LoginOnClick();
    // Everything between a successful login answer and the intro or lobby.
    engine::Task LoginSequence();
    void EnterIntro();
    engine::Task EnterCreateNickName();
    engine::Task EnterLobby();
    void EnterStage();

    // The intro talk lines of the stage row of that floor in the player's language.
    static std::vector<std::string> TalkLines(int floor);
    void CloseSignInScreens();
    void LogScreen(const char* screen) const;
    void PlayMusic(const char* name) const;

    engine::TaskHandle m_StateLoopTask;
};

}  // namespace game
