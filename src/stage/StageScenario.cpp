#include "stage/StageScenario.h"

#include <string>

#include "core/Main.h"
#include "core/ScenarioPlayer.h"
#include "engine/Runtime.h"
#include "stage/Stage.h"
#include "engine/SceneObject.h"
#include "data/UserData.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StageWindowManager.h"
#include "stage/WorldMapWindow.h"
#include "ui/TalkWindowManager.h"

namespace game {

namespace {

constexpr double kWatchSeconds = 50;
constexpr int kBattleMinutes = 10;

bool TalkShown() { return Main::m_TalkWindowManager != nullptr && Main::m_TalkWindowManager->m_isVisible; }

bool TipShown() {
    const StageWindowManager* screen = Main::m_StageWindowManager;
    return screen != nullptr && screen->m_IntroBattleTipRoot != nullptr && screen->m_IntroBattleTipRoot->activeSelf();
}

bool StageResultShown() { return Main::m_StageResultWindow != nullptr && Main::m_StageResultWindow->m_isVisible; }

}  // namespace

engine::Task StageScenario::PlayTutorialBattle(ScenarioPlayer& player) {
    while (!player.finished() && !ScenarioPlayer::InState(LOBBYSTATE::LOBBY)) {
        engine::Task next = player.WaitFor("the end of the tutorial battle", [] {
            return TalkShown() || TipShown() || ScenarioPlayer::InState(LOBBYSTATE::LOBBY);
        });
        co_await std::move(next);
        if (player.finished() || ScenarioPlayer::InState(LOBBYSTATE::LOBBY)) break;
        if (TipShown()) {
            if (!player.Tap(StageWindowManager::kIntroBattleTipRootId, "tutorial tip")) co_return;
            continue;
        }
        engine::Task talk = player.TouchThroughTalk();
        co_await std::move(talk);
    }
}

engine::Task StageScenario::PlayToResult(ScenarioPlayer& player, bool (*resultShown)()) {
    engine::Task battle = player.WaitFor("the battle screen", [] {
        return ScenarioPlayer::InState(LOBBYSTATE::STAGE) && Main::m_StageWindowManager != nullptr &&
               Main::m_StageWindowManager->m_isVisible;
    });
    co_await std::move(battle);
    if (player.finished()) co_return;
    // The battle is watched at double speed, as a player in a hurry would.
    if (!Main::m_StageWindowManager->m_PlaySpeedBoostOn &&
        !player.Tap(StageWindowManager::kSpeedButtonId, "speed 2x"))
        co_return;
    // Talks before and after the battle are passed; the result window ends the
    // run.  A long battle is watched a minute at a time, up to its limit.
    int minutes = 0;
    while (!player.finished() && !resultShown()) {
        const double until = Main::m_Stage->runtime().time().unscaledTime + kWatchSeconds;
        engine::Task next = player.WaitFor("the result window", [resultShown, until] {
            return TalkShown() || resultShown() || Main::m_Stage->runtime().time().unscaledTime > until;
        });
        co_await std::move(next);
        if (player.finished() || resultShown()) break;
        if (!TalkShown()) {
            if (++minutes >= kBattleMinutes) player.Fail("the battle did not end");
            continue;
        }
        engine::Task talk = player.TouchThroughTalk();
        co_await std::move(talk);
    }
}

engine::Task StageScenario::Play(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    engine::Task lobby = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(lobby);
    if (player.finished() || !player.Tap(kLobbyDungeonButtonId, "world map")) co_return;

    engine::Task map = player.WaitFor("the world map", [] {
        return Main::m_WorldMapWindow != nullptr && Main::m_WorldMapWindow->m_isVisible;
    });
    co_await std::move(map);
    const int next = (Main::m_UserData ? Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex : 0) + 1;
    const int area = next / 10;
    if (player.finished() || !player.Tap(WorldMapWindow::kFirstMapIconId + area, "area " + std::to_string(area + 1)))
        co_return;

    engine::Task list = player.WaitFor("the stage list", [] {
        return Main::m_StageListWindow != nullptr && Main::m_StageListWindow->m_isVisible;
    });
    co_await std::move(list);
    if (player.finished() || !player.Tap(StageListWindow::kFirstSlotId + next % 10, "stage " + std::to_string(next)))
        co_return;

    engine::Task played = PlayToResult(player, &StageResultShown);
    co_await std::move(played);
    if (player.finished()) co_return;
    const bool won = Main::m_StageResultWindow->m_isClear == 1;
    player.Say(std::string("result: ") + (won ? "victory" : "defeat"));
    if (!player.Tap(StageResultWindow::kLobbyButtonId, "lobby")) co_return;
    engine::Task back = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(back);
    if (!player.finished()) player.Finish(true, "played stage " + std::to_string(next) + " to its result and returned to the lobby");
}

}  // namespace game
