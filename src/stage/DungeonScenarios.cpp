/*
 * Plays the two dungeons by tapping real buttons and checks what each run left behind. Both
 * scenarios sign in, open the dungeon's window, take a snapshot of the server's values, play to
 * the result and compare against that snapshot before going back to the lobby. A step that fails
 * finishes the player, so finished() is tested after the waits and the rest is skipped. The
 * snapshot has to be taken before the tap that starts the run, or the differences would miss the
 * run's cost.
 */
#include "stage/DungeonScenarios.h"

#include <cstdint>
#include <string>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "core/ScenarioGoal.h"
#include "core/ScenarioPlayer.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "stage/DayDungeonEnterBtn.h"
#include "stage/ServerStageStartInfo.h"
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

// Returns with the player finished if the sign-in or the wait failed, so callers test finished()
// before they tap.
engine::Task SignInToLobby(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    engine::Task lobby = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(lobby);
}

constexpr const char* kDayDungeonClearKeys =
    "select,MonsterLevel,StageStartCnt,CurBattleRating,ItemDropCnt,DropCoinCnt,ExpValue,isClear,StageIndex,"
    "NewAchievementState";
// Compared as one string, so the order of the keys counts as well as their names.
constexpr const char* kEndInfinityKeys = "select,StageStartCnt,AttackPoint,PlayTime,NewAchievementState";

std::int64_t Tickets() {
    const ValueController* tickets = Main::m_UserData ? Main::m_UserData->m_RaidTicketController : nullptr;
    // -1 stands for a missing controller and so cannot be taken for an empty ticket count of 0.
    return tickets != nullptr ? tickets->GetValue() : -1;
}

// Both references are used after a suspension, so the caller must keep player and goal alive until
// this task ends. The outcome is taken by value because the callers build it as a temporary.
engine::Task BackToLobby(ScenarioPlayer& player, int lobbyButtonId, const ScenarioGoal& goal, std::string outcome) {
    if (!player.Tap(lobbyButtonId, "lobby")) co_return;
    engine::Task back = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(back);
    if (!player.finished()) goal.Finish(player, outcome);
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
    // The values before the run; the ticket check below measures its difference from here.
    const ScenarioGoal before(player);
    if (player.finished() || !player.Tap(DayDungeonWindow::kFirstEnterButtonId, "difficulty 1")) co_return;
    engine::Task played = StageScenario::PlayToResult(player, &DayResultShown);
    co_await std::move(played);
    if (player.finished()) co_return;
    // Victory and defeat both count as a played run; the flag only changes the wording, not the
    // checks that follow.
    const bool won = Main::m_DayDungeonResultWindow->m_isClear == 1;
    player.Say(std::string("result: ") + (won ? "victory" : "defeat"));
    ScenarioGoal goal(player);
    StageScenario::CheckRunReport(goal, before, "daydungeonclear", kDayDungeonClearKeys);
    const int day = Main::m_UserData->m_CurDay;
    // The floor is 8000 plus the weekday, so day 3 must have been played on 8003. The day is the
    // one the start answer stored in UserData.
    goal.Check(Main::m_BattleManager->m_ClientStageStartInfo.m_StageIndex == 8000 + day,
               "the run was not today's floor " + std::to_string(8000 + day));
    goal.Same("the weekday", day, "dayDungeonDay");
    // The run must cost exactly the 2 tickets the entry button asks for, so a count of 10 has to
    // become 8.
    goal.Moved("the tickets of the run", before, "raidTickets", -DayDungeonEnterBtn::kNeedTickets);
    engine::Task back = BackToLobby(player, DayDungeonResultWindow::kLobbyButtonId, goal,
                                    std::string("played a day-of-week dungeon run to its ") + (won ? "victory" : "defeat") +
                                        ", reported and credited");
    co_await std::move(back);
}

engine::Task DungeonScenarios::PlayInfinity(ScenarioPlayer& player) {
    engine::Task lobby = SignInToLobby(player);
    co_await std::move(lobby);
    if (player.finished() || !player.Tap(kLobbyInfinityButtonId, "endless dungeon")) co_return;
    // A visible window is not enough: the total must also be above 0, because the entry cost is
    // worked out from this data next.
    engine::Task ranking = player.WaitFor("the endless dungeon's ranking", [] {
        return Main::m_InfinityDungeonWindow != nullptr && Main::m_InfinityDungeonWindow->m_isVisible &&
               Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_iTotalCnt > 0;
    });
    co_await std::move(ranking);
    // A reference, so the points compared after the run are the window's current ones, not those
    // from before it.
    const InfinityDungeonBossData& data = Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData;
    // The price rises by 10 with each entry already made: 0 entries cost 10 and 3 cost 40. It is
    // computed before the start so that the run's own entry does not raise it.
    const int cost = data.m_AttackCnt * 10 + 10;
    const ScenarioGoal before(player);
    if (player.finished() || !player.Tap(InfinityDungeonWindow::kStartButtonId, "start")) co_return;
    // The start button asks for confirmation first, so the run begins only with the tap on yes.
    engine::Task confirm = player.WaitFor("the entry confirmation", [] {
        return Main::m_MessageBoxManager != nullptr && Main::m_MessageBoxManager->isShow;
    });
    co_await std::move(confirm);
    if (player.finished() || !player.Tap(MessageBoxManager::kYesButtonId, "yes")) co_return;
    engine::Task played = StageScenario::PlayToResult(player, &InfinityResultShown);
    co_await std::move(played);
    if (player.finished()) co_return;
    ScenarioGoal goal(player);
    const ServerStageStartInfo& counted = Main::m_BattleManager->m_ClientStageStartInfo;
    goal.Moved("one report", before, "endinfinitydungeon.count", 1);
    goal.Same("the report's keys", kEndInfinityKeys, "endinfinitydungeon.keys");
    goal.Same("the damage reported", counted.m_TotalAttackValue, "endinfinitydungeon.AttackPoint");
    // 0 means that the server no longer holds an open run once the report is in.
    goal.Same("the run", 0, "infinityRunOpen");
    goal.Moved("the entries", before, "infinityAttackCount", 1);
    goal.Moved("the entry's tickets", before, "raidTickets", -cost);
    // The check above measures the server's change; this one compares the client's own count with
    // the server's.
    goal.Same("raid tickets", Tickets(), "raidTickets");
    goal.Same("the points", data.m_AttackPoint, "infinityBestPoints");
    goal.Same("stage starts", Main::m_UserData->m_UserInfo.m_StageStartCnt, "stageStartCount");
    goal.Check(counted.m_TotalAttackValue > 0, "the run dealt no damage");
    engine::Task back = BackToLobby(player, InfinityDungeonResultWindow::kLobbyButtonId, goal,
                                    "played an endless-dungeon run for " + std::to_string(counted.m_TotalAttackValue) +
                                        " points, reported with its damage");
    co_await std::move(back);
}

}  // namespace game
