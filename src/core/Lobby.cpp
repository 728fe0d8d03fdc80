/*
 * Drives the game from screen to screen with one endless coroutine that polls the current state
 * and a flag telling whether its entry actions have run. Whoever changes the state clears the
 * flag, and the loop then runs the matching Enter method, so set-up happens in the loop and not in
 * the caller. The Enter methods reach the windows through pointers in Main and test them for null,
 * so an absent window does not stop the flow.
 */
#include "core/Lobby.h"

#include <utility>

#include "activities/AchievementListWindow.h"
#include "activities/DayRawardWindow.h"
#include "activities/QuestWindow.h"
#include "battle/BattleManager.h"
#include "core/CreateNickName.h"
#include "core/LobbyBGWindow.h"
#include "core/LobbyWindowManager.h"
#include "core/LoginWindow.h"
#include "core/Main.h"
#include "core/SceneManagerEx.h"
#include "data/GameTableManager.h"
#include "data/UserData.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "items/UsePotionWindow.h"
#include "platform/Analytics.h"
#include "social/RealtimeChatting_Window.h"
#include "stage/DayDungeonWindow.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/WorldMapWindow.h"
#include "ui/CommonFuctions.h"
#include "ui/SFXManager.h"
#include "ui/TalkWindowManager.h"
#include "stage/StageWindowManager.h"

namespace game {

void Lobby::init() {
    // A second call while the loop runs does nothing; two loops would share m_StateLoop and could
    // both act on one login click.
    if (m_StateLoopTask.IsRunning()) return;
    m_StateLoopTask = StartTask(FSM());
}

// Calls within one frame overwrite each other: STAGE followed by INTRO before the frame end runs
// only the intro's entry. The scene load for LOBBY is different: it starts at once, beside the
// loop, and is not awaited here.
void Lobby::SetState(LOBBYSTATE _State) {
    m_StateLoop = false;
    m_CurState = _State;
    if (_State == LOBBYSTATE::LOBBY && Main::m_SceneManagerEx != nullptr)
        StartTask(Main::m_SceneManagerEx->LoadLobbyScene());
}

void Lobby::ClickLogin() { m_EventState.m_ClickLoginBtn = true; }

engine::Task Lobby::FSM() {
    for (;;) {
        co_await engine::EndOfFrame();
        // Entry and click check are alternatives, so a login starts at the earliest one frame end
        // after LOGIN's entry. Both are awaited; a state set meanwhile stays recorded and is
        // entered after they finish.
        if (!m_StateLoop) {
            engine::Task entry = RunEntryActions();
            co_await std::move(entry);
        } else if (m_CurState == LOBBYSTATE::LOGIN && m_EventState.m_ClickLoginBtn) {
            engine::Task login = LoginOnClick();
            co_await std::move(login);
        }
    }
}

engine::Task Lobby::RunEntryActions() {
    // Raised before the actions, not after them: an action that changes the state lowers the flag
    // again, as EnterNone does, and raising it afterwards would swallow that change.
    m_StateLoop = true;
    runtime().log().Debug("game flow: " + std::string(ToString(m_CurState)));
    switch (m_CurState) {
        case LOBBYSTATE::NONE:
            EnterNone();
            break;
        case LOBBYSTATE::LOGIN:
            EnterLogin();
            break;
        case LOBBYSTATE::INTRO:
            EnterIntro();
            break;
        case LOBBYSTATE::CREATENICKNAME: {
            engine::Task nickname = EnterCreateNickName();
            co_await std::move(nickname);
            break;
        }
        case LOBBYSTATE::LOBBY: {
            engine::Task lobby = EnterLobby();
            co_await std::move(lobby);
            break;
        }
        case LOBBYSTATE::STAGE:
            EnterStage();
            break;
        case LOBBYSTATE::EDITMODE:
            break;
    }
}

void Lobby::EnterNone() {
    if (Main::m_LobbyBGWindow != nullptr) Main::m_LobbyBGWindow->SetLoadingText("");
    // LOGIN without the scene load of SetState.
    m_StateLoop = false;
    m_CurState = LOBBYSTATE::LOGIN;
}

void Lobby::EnterLogin() {
    PlayMusic("Battle04");
    if (Main::m_LobbyBGWindow != nullptr) Main::m_LobbyBGWindow->OpenWindow();
    // A click left from before this entry is dropped, so coming back to LOGIN waits for a fresh
    // one.
    m_EventState.m_ClickLoginBtn = false;
    LogScreen("Login");
}

void Lobby::EnterIntro() {
    PlayMusic("Lobby");
    CloseSignInScreens();
    if (TalkWindowManager* talk = Main::m_TalkWindowManager)
        talk->OpenWindow(TalkType::Intro, TalkLines(kIntroTalkFloor));
}

engine::Task Lobby::EnterCreateNickName() {
    // A player who already has a name leaves here: no tutorial stage opens and m_FirstLogin stays
    // as it was.
    if (Main::m_UserData != nullptr && !Main::m_UserData->m_UserInfo.m_NickName.empty()) co_return;
    m_FirstLogin = true;
    if (CreateNickName* nickname = Main::m_CreateNickName) {
        nickname->OpenWindow();
        engine::Task created = nickname->courtnCreateNickName();
        co_await std::move(created);
    }
    GameTableManager* tables = Main::m_GameTableManager;
    StageStateTable* tutorial =
        tables != nullptr ? tables->Find_SST_Table(kTutorialStageFloor) : nullptr;
    if (Stage* stage = Main::m_Stage) stage->m_StageType = StageType::Normal;
    if (Stage* stage = Main::m_Stage) stage->OpenStage(tutorial);
}

engine::Task Lobby::EnterLobby() {
    // Cleared so that the next stage entry closes the lobby windows, unless the mode is set again
    // before it.
    if (Main::m_StageWindowManager != nullptr) Main::m_StageWindowManager->m_LobbyMode = false;
    if (Main::m_RealtimeChatting_Window != nullptr) Main::m_RealtimeChatting_Window->ShowStart();
    // What a battle held is released: nothing outlives its owner here, so
    // only the loaded assets are left to drop.
    runtime().resources().UnloadUnusedAssets();
    if (Main::m_AchievementListWindow != nullptr) Main::m_AchievementListWindow->UpdateNoticeOnly();
    if (Main::m_QuestWindow != nullptr) Main::m_QuestWindow->UpdateLobbyNoticeCnt();
    if (Stage* stage = Main::m_Stage) stage->m_StageType = StageType::Normal;
    if (Main::m_BattleManager) Main::m_BattleManager->Reset();
    LogScreen("Lobby");
    PlayMusic("Lobby");
    if (Stage* stage = Main::m_Stage) stage->Clear();
    if (Main::m_UsePotionWindow) Main::m_UsePotionWindow->OpenBuffWindow();
    CloseSignInScreens();
    if (Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->OpenWindow();
    if (Main::m_StageWindowManager != nullptr) Main::m_StageWindowManager->CloseWindow();
    if (TalkWindowManager* talk = Main::m_TalkWindowManager) talk->StartTask(talk->CloseWindow());
    if (Stage* stage = Main::m_Stage) stage->SetState(GAMEROOMSTATE::NONE);

    // The talk goes before the day reward. With iGetDayRewardArrayIndex 3 on a first login, the
    // talk plays and 3 stays stored; the next lobby entry opens the reward window with 3 and
    // stores -1, which means nothing to show.
    if (m_FirstLogin) {
        co_await engine::Wait(kFirstLobbyTalkDelay);
        m_FirstLogin = false;
        if (TalkWindowManager* talk = Main::m_TalkWindowManager)
            talk->OpenWindow(TalkType::FirstLobbyTalk, TalkLines(kFirstLobbyTalkFloor));
    } else if (UserData* user = Main::m_UserData; user != nullptr && user->iGetDayRewardArrayIndex != -1) {
        if (Main::m_DayRawardWindow != nullptr) Main::m_DayRawardWindow->OpenWindow(user->iGetDayRewardArrayIndex);
        user->iGetDayRewardArrayIndex = -1;
    }
}

void Lobby::EnterStage() {
    // In lobby mode the lobby windows are left as they are; the map, stage list and dungeon
    // windows close either way.
    const bool lobbyMode = Main::m_StageWindowManager != nullptr && Main::m_StageWindowManager->m_LobbyMode;
    if (!lobbyMode && Main::m_LobbyWindowManager != nullptr) Main::m_LobbyWindowManager->CloseWindow();
    if (Main::m_WorldMapWindow != nullptr) Main::m_WorldMapWindow->CloseWindow();
    if (Main::m_StageListWindow != nullptr) Main::m_StageListWindow->CloseWindow();
    if (Main::m_DayDungeonWindow != nullptr) Main::m_DayDungeonWindow->CloseWindow();
    if (Main::m_StageWindowManager != nullptr) Main::m_StageWindowManager->ShowStageIntro();
    if (Stage* stage = Main::m_Stage) stage->SetState(GAMEROOMSTATE::READY);
}

// Gives an empty list when the tables or the row of that floor are absent; the talk window then
// opens with no lines.
std::vector<std::string> Lobby::TalkLines(int floor) {
    const StageStateTable* row =
        Main::m_GameTableManager != nullptr ? Main::m_GameTableManager->Find_SST_Table(floor) : nullptr;
    return row != nullptr ? row->IntroTalkIn(CommonFuctions::SelectedLanguageIndex()) : std::vector<std::string>{};
}

void Lobby::CloseSignInScreens() {
    if (Main::m_LobbyBGWindow != nullptr) Main::m_LobbyBGWindow->CloseWindow();
    if (Main::m_LoginWindow != nullptr) Main::m_LoginWindow->CloseWindow();
}

void Lobby::LogScreen(const char* screen) const {
    if (Main::m_Analytics != nullptr) Main::m_Analytics->LogScreen(screen);
}

void Lobby::PlayMusic(const char* name) const {
    if (Main::m_SFXManager != nullptr) Main::m_SFXManager->PlaySound(name, false, 1);
}

const char* Lobby::ToString(LOBBYSTATE state) {
    switch (state) {
        case LOBBYSTATE::NONE: return "NONE";
        case LOBBYSTATE::LOGIN: return "LOGIN";
        case LOBBYSTATE::INTRO: return "INTRO";
        case LOBBYSTATE::CREATENICKNAME: return "CREATENICKNAME";
        case LOBBYSTATE::LOBBY: return "LOBBY";
        case LOBBYSTATE::STAGE: return "STAGE";
        case LOBBYSTATE::EDITMODE: return "EDITMODE";
    }
    // Reached only by a value cast from outside the enumeration, since each state has its own
    // case.
    return "?";
}

}  // namespace game
