#include "stage/DungeonScenarios.h"

#include <string>

#include "core/Main.h"
#include "core/ScenarioPlayer.h"
#include "stage/DayDungeonResultWindow.h"
#include "stage/DayDungeonWindow.h"
#include "stage/InfinityDungeonResultWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/StageScenario.h"
#include "ui/MessageBoxManager.h"

namespace game {

namespace {

bool DayResultShown() { return Main::m_DayDungeonResultWindow != nullptr && Main::m_DayDungeonResultWindow->m_isVisible; }

bool InfinityResultShown() {
    return Main::m_InfinityDungeonResultWindow != nullptr && Main::m_InfinityDungeonResultWindow->m_isVisible;
}

engine::Task SignInToLobby(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    engine::Task lobby = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(lobby);
}

engine::Task BackToLobby(ScenarioPlayer& player, int lobbyButtonId, std::string goal) {
    if (!player.Tap(lobbyButtonId, "lobby")) co_return;
    engine::Task back = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(back);
    if (!player.finished()) player.Finish(true, std::move(goal));
}

}  // namespace

engine::Task DungeonScenarios::PlayDayDungeon(ScenarioPlayer& player) {
    engine::Task lobby = SignInToLobby(player);
    co_await std::move(lobby);
    if (player.finished() || !player.Tap(kLobbyDayDungeonButtonId, "day-of-week dungeon")) co_return;
    engine::Task window = player.WaitFor("the day-of-week dungeon", [] {
        return Main::m_DayDungeonWindow != nullptr && Main::m_DayDungeonWindow->m_isVisible;
    });
    co_await std::move(window);
    if (player.finished() || !player.Tap(DayDungeonWindow::kFirstEnterButtonId, "difficulty 1")) co_return;
    engine::Task played = StageScenario::PlayToResult(player, &DayResultShown);
    co_await std::move(played);
    if (player.finished()) co_return;
    player.Say(std::string("result: ") + (Main::m_DayDungeonResultWindow->m_isClear == 1 ? "victory" : "defeat"));
    engine::Task back = BackToLobby(player, DayDungeonResultWindow::kLobbyButtonId, "played a day-of-week dungeon run");
    co_await std::move(back);
}

engine::Task DungeonScenarios::PlayInfinity(ScenarioPlayer& player) {
    engine::Task lobby = SignInToLobby(player);
    co_await std::move(lobby);
    if (player.finished() || !player.Tap(kLobbyInfinityButtonId, "endless dungeon")) co_return;
    engine::Task ranking = player.WaitFor("the endless dungeon's ranking", [] {
        return Main::m_InfinityDungeonWindow != nullptr && Main::m_InfinityDungeonWindow->m_isVisible &&
               Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_iTotalCnt > 0;
    });
    co_await std::move(ranking);
    if (player.finished() || !player.Tap(InfinityDungeonWindow::kStartButtonId, "start")) co_return;
    engine::Task confirm = player.WaitFor("the entry confirmation", [] {
        return Main::m_MessageBoxManager != nullptr && Main::m_MessageBoxManager->isShow;
    });
    co_await std::move(confirm);
    if (player.finished() || !player.Tap(MessageBoxManager::kYesButtonId, "yes")) co_return;
    engine::Task played = StageScenario::PlayToResult(player, &InfinityResultShown);
    co_await std::move(played);
    if (player.finished()) co_return;
    engine::Task back =
        BackToLobby(player, InfinityDungeonResultWindow::kLobbyButtonId, "played an endless-dungeon run");
    co_await std::move(back);
}

}  // namespace game
