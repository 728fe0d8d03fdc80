/*
 * Plays the game through its own screens as a chain of coroutines: each step waits until a
 * condition on the screen holds, taps, and gives up as soon as the player object is finished. The
 * state before the battle is held in one ScenarioGoal and the state at the result in a second, and
 * the report check compares the two with each other and with the client's records. The checks must
 * therefore run while the result is shown and the battle manager still holds the counted run.
 */
#include "stage/StageScenario.h"

#include <map>
#include <optional>
#include <string>

#include "activities/PlayerProgress.h"
#include "battle/BattleManager.h"
#include "core/Main.h"
#include "core/ScenarioGoal.h"
#include "core/ScenarioPlayer.h"
#include "data/GameTableManager.h"
#include "data/ValueController.h"
#include "stage/ServerStageStartInfo.h"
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

// Length of one watch round. Ten rounds that run out, 500 s of waiting in all, fail the battle.
constexpr double kWatchSeconds = 50;
constexpr int kBattleMinutes = 10;

bool TalkShown() { return Main::m_TalkWindowManager != nullptr && Main::m_TalkWindowManager->m_isVisible; }

bool TipShown() {
    const StageWindowManager* screen = Main::m_StageWindowManager;
    return screen != nullptr && screen->m_IntroBattleTipRoot != nullptr && screen->m_IntroBattleTipRoot->activeSelf();
}

bool StageResultShown() { return Main::m_StageResultWindow != nullptr && Main::m_StageResultWindow->m_isVisible; }

// Compared as one string, so a key that is added, missing or moved fails the check.
constexpr const char* kStageClearKeys =
    "select,MonsterLevel,StageStartCnt,CurBattleRating,ItemDropCnt,DropCoinCnt,ExpValue,isClear,StageIndex,"
    "NewAchievementState";

// A missing counter reads as -1, which keeps it apart from an empty balance of 0.
std::int64_t Counter(ValueController* counter) { return counter != nullptr ? counter->GetValue() : -1; }

// The material's place in the table (the server's lists follow it) and its count.
void CheckMaterial(ScenarioGoal& goal, const ScenarioGoal& before, int material, int gained) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    // The position counts null rows too, because the server's list is addressed by place and not
    // by the material's index. Skipping them in the count would compare the wrong materials.
    for (std::size_t at = 0; at < tables->m_MIT.size(); ++at) {
        const auto& row = tables->m_MIT[at];
        if (!row || row->m_iIndex != material) continue;
        const std::string name = "material " + std::to_string(material);
        const std::optional<std::int64_t> server = goal.ServerListEntry("materials", at);
        const std::optional<std::int64_t> earlier = before.ServerListEntry("materials", at);
        if (!goal.hasServer()) return;
        // An empty optional never equals a number, so a material the server does not list fails
        // here instead of passing unseen.
        goal.Check(server == row->m_CurCnt, name + ": the client has " + std::to_string(row->m_CurCnt) + ", the server " +
                                                (server ? std::to_string(*server) : "nothing"));
        // With 12 before the run and 15 after it, the run must have counted 3. Both server values
        // are needed; if either is missing the check fails.
        goal.Check(server && earlier && *server - *earlier == gained,
                   name + ": the server credited " + (server && earlier ? std::to_string(*server - *earlier) : "nothing") +
                       ", the run counted " + std::to_string(gained));
        return;
    }
}

}  // namespace

void StageScenario::CheckRunReport(ScenarioGoal& goal, const ScenarioGoal& before, const std::string& command,
                                   const std::string& keys) {
    const BattleManager* battle = Main::m_BattleManager;
    const UserData* user = Main::m_UserData;
    if (battle == nullptr || user == nullptr) {
        goal.Check(false, "no battle to check");
        return;
    }
    const ServerStageStartInfo& counted = battle->m_ClientStageStartInfo;
    // Exactly one more report than before the run: none at all and one sent twice both fail.
    goal.Moved("one report", before, command + ".count", 1);
    goal.Same("the report's keys", keys, command + ".keys");
    goal.Same("the stage reported", counted.m_StageIndex, command + ".StageIndex");
    goal.Same("the outcome reported", counted.m_isClear, command + ".isClear");
    // Enemies that fell by themselves (placed dead or frail) make no victory of the run.
    if (counted.m_isClear == 1) goal.BroughtDownByParty(battle->m_EnemyFallRecord, "enemies");
    goal.Same("the drops reported", counted.CreateItemDropCntStr(), command + ".ItemDropCnt");
    goal.Same("the run", 0, "stageRunOpen");
    // Gold is compared in two ways: the server's change against what the run counted, then the
    // server's balance against the client's. The first finds a wrong credit, the second a client
    // that has drifted from the server.
    goal.Moved("the gold won", before, "gold", counted.m_DropCoinCnt);
    goal.Same("gold", Counter(user->m_GoldController), "gold");
    goal.Same("rubies", Counter(user->m_JewelController), "jewels");
    goal.Same("raid tickets", Counter(user->m_RaidTicketController), "raidTickets");
    goal.Same("stage starts", user->m_UserInfo.m_StageStartCnt, "stageStartCount");
    goal.Same("highest cleared stage", user->m_UserInfo.m_iMaxClearStageIndex, "maxClearStage");
    // Each material gains the counts of every drop entry that names it.
    const StageStateTable& row = Stage::GetCurStageTable();
    // Entries naming the same material are summed first, since the server's gain is one number for
    // each material. Entries 5, 9, 5, -1 with counts 2, 1, 3, 0 give 5 for material 5 and 1 for
    // material 9; the negative entry names no material. Checked entry by entry, the 2 and the 3
    // would each be held against the gain of 5 and fail.
    std::map<int, int> gained;
    for (std::size_t k = 0; k < row.m_DropItemIndex.size() && k < counted.m_ItemDropCnt.size(); ++k)
        if (row.m_DropItemIndex[k] >= 0) gained[row.m_DropItemIndex[k]] += counted.m_ItemDropCnt[k];
    for (const auto& [material, count] : gained) CheckMaterial(goal, before, material, count);
}

engine::Task StageScenario::PlayTutorialBattle(ScenarioPlayer& player) {
    // The screen is looked at afresh after each tip or talk, so they may come in any number and
    // order. Reaching the lobby ends the loop, also from within a wait.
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
    // The next step uses the battle screen without a null check and relies on the wait above
    // having found it, so a finished player has to leave here.
    if (player.finished()) co_return;
    // The battle is watched at double speed, as a player in a hurry would.
    if (!Main::m_StageWindowManager->m_PlaySpeedBoostOn &&
        !player.Tap(StageWindowManager::kSpeedButtonId, "speed 2x"))
        co_return;
    // Talks before and after the battle are passed; the result window ends the
    // run.  A long battle is watched a minute at a time, up to its limit.
    int minutes = 0;
    while (!player.finished() && !resultShown()) {
        // Unscaled time keeps the double speed of the battle from shortening the round. The
        // deadline is part of the wait's own condition, so a quiet stretch of battle ends the wait
        // normally and the loop can go round again.
        const double until = Main::m_Stage->runtime().time().unscaledTime + kWatchSeconds;
        engine::Task next = player.WaitFor("the result window", [resultShown, until] {
            return TalkShown() || resultShown() || Main::m_Stage->runtime().time().unscaledTime > until;
        });
        co_await std::move(next);
        if (player.finished() || resultShown()) break;
        // With no talk and no result, the round ran out. Only such rounds are counted, and a talk
        // in between does not reset the count. After the failure the loop's own condition ends the
        // watch.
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
    const std::int64_t next = PlayerProgress::NextStageFloor();
    // Ten floors make an area, and both the icons and the slots have consecutive ids from 0. Floor
    // 23 taps map icon 2, named "area 3" in the log, and then slot 3 of the list.
    const int area = static_cast<int>(next / 10);
    if (player.finished() || !player.Tap(WorldMapWindow::kFirstMapIconId + area, "area " + std::to_string(area + 1)))
        co_return;

    engine::Task list = player.WaitFor("the stage list", [] {
        return Main::m_StageListWindow != nullptr && Main::m_StageListWindow->m_isVisible;
    });
    co_await std::move(list);
    if (player.finished() || !player.Tap(StageListWindow::kFirstSlotId + next % 10, "stage " + std::to_string(next)))
        co_return;

    // Must be taken before the battle is played, because the report count, the gold and the
    // materials are all judged by their change from here.
    const ScenarioGoal before(player);
    engine::Task played = PlayToResult(player, &StageResultShown);
    co_await std::move(played);
    if (player.finished()) co_return;
    const bool won = Main::m_StageResultWindow->m_isClear == 1;
    player.Say(std::string("result: ") + (won ? "victory" : "defeat"));
    // A second reading, made with the result on screen and before the lobby button is tapped.
    ScenarioGoal goal(player);
    CheckRunReport(goal, before, "stageclear", kStageClearKeys);
    const int maxClear = Main::m_UserData->m_UserInfo.m_iMaxClearStageIndex;
    // The stage played was the next one open to the player, so a win must make it the highest
    // cleared. A defeat is a valid outcome of the scenario and skips this check.
    if (won) goal.Check(maxClear == next, "the won stage " + std::to_string(next) + " is not the highest cleared (" +
                                              std::to_string(maxClear) + ")");
    if (!player.Tap(StageResultWindow::kLobbyButtonId, "lobby")) co_return;
    engine::Task back = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(back);
    if (!player.finished())
        goal.Finish(player, "played stage " + std::to_string(next) + " to its " + (won ? "victory" : "defeat") +
                                ", reported and credited, and returned to the lobby");
}

}  // namespace game
