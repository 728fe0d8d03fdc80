/*
 * Plays one raid, one PvP fight and one logbridge fight through the game's own controls, then
 * checks that the screen, the report and the server agree. Each coroutine reaches a settled lobby,
 * opens its mode, takes a ScenarioGoal just before the attack, waits for the result page and
 * compares a second goal with the first. The helper tasks hand back no result, so a caller tests
 * finished() after awaiting them and stops when it is set. The boss or seat picked before the
 * fight is used again in the checks after it.
 */
#include "raids/RaidsScenario.h"

#include <cstdint>
#include <string>

#include "battle/BattleManager.h"
#include "battle/EnemyFallRecord.h"
#include "core/Main.h"
#include "core/ScenarioGoal.h"
#include "core/ScenarioPlayer.h"
#include "data/GameTableManager.h"
#include "data/LangTexts.h"
#include "data/SiteRows.h"
#include "data/UserData.h"
#include "data/ValueController.h"
#include "raids/DefenseTownWindow.h"
#include "raids/LogBridgeCharSlot.h"
#include "raids/LogbridgeResultWindow.h"
#include "raids/LogbridgeWindow.h"
#include "raids/NewPVPCharSlot.h"
#include "raids/PvPResultWindow.h"
#include "raids/PvPWindow.h"
#include "raids/RaidFriendListWindow.h"
#include "raids/RaidListSlot.h"
#include "raids/RaidResultWindow.h"
#include "stage/StageScenario.h"
#include "stage/WorldMapWindow.h"
#include "ui/MessageBoxManager.h"
#include "ui/TalkWindowManager.h"
#include "union/UnionScenario.h"
#include "text/Format.h"
#include "widgets/Label.h"

namespace game {

namespace {

constexpr int kLobbyLogbridgeButtonId = 6117;

// These tests are polled while waiting for a result, so a window that does not exist yet counts as
// not shown.
bool RaidResultShown() { return Main::m_RaidResultWindow != nullptr && Main::m_RaidResultWindow->m_isVisible; }
bool PvPResultShown() { return Main::m_PvPResultWindow != nullptr && Main::m_PvPResultWindow->m_isVisible; }
bool LogbridgeResultShown() {
    return Main::m_LogbridgeResultWindow != nullptr && Main::m_LogbridgeResultWindow->m_isVisible;
}

// A missing counter reads as -1, which keeps it distinct from a real balance of 0.
std::int64_t Counter(ValueController* counter) { return counter != nullptr ? counter->GetValue() : -1; }

bool Shown(const engine::SceneObject* root) { return root != nullptr && root->activeSelf(); }

// The raid's boss is the end-line enemy this battle placed: placed with its
// full HP and brought down by the party's hits.  The total the battle counts
// cuts every hit to a whole number, so it is not the measure of a fall.
void CheckRaidBossFall(ScenarioGoal& goal) {
    // The entry is read by both checks below, so a missing boss is reported and ends the function
    // first.
    const EnemyFallRecord::Entry* boss = Main::m_BattleManager->m_EnemyFallRecord.EndLineBoss();
    if (boss == nullptr) {
        goal.Check(false, "the victory placed no boss");
        return;
    }
    // A boss placed with 800 of 1,000 HP fails here, and so does one placed with 0 of 0, which the
    // equality alone would let pass.
    goal.Check(boss->spawnHP > 0 && boss->spawnHP == boss->fullHP,
               text::Format("the boss was placed with {0:N0} of its {1:N0} HP", boss->spawnHP, boss->fullHP));
    goal.Check(boss->BroughtDownByParty(),
               text::Format("the victory's boss of {0:N0} HP lost {1:N0} to the party's hits{2}", boss->spawnHP,
                            boss->partyTaken, boss->felledByParty ? "" : " and fell to none"));
}

// The report the server accepted: one more, and its outcome is the one shown.
void CheckReport(ScenarioGoal& goal, const ScenarioGoal& before, const std::string& command, bool won) {
    // The count is compared with the earlier goal, so reports from before this fight do not
    // matter: 4 before must be 5 now.
    goal.Moved("one report", before, command + ".count", 1);
    goal.Same("the outcome reported", won ? 1 : 0, command + ".isWin");
    // A missing battle manager fails the check instead of being read.
    goal.Check(Main::m_BattleManager != nullptr && Main::m_BattleManager->m_ClientStageStartInfo.m_isClear == (won ? 1 : 0),
               "the result shown is not the battle's");
}

}  // namespace

engine::Task RaidsScenario::ReachLobby(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    engine::Task lobby = player.WaitFor("the lobby", [] { return ScenarioPlayer::InState(LOBBYSTATE::LOBBY); });
    co_await std::move(lobby);
    // Settling comes after the lobby state is reached, because talks or boxes can still cover the
    // buttons that the scenario taps next.
    engine::Task settled = UnionScenario::SettleScreen(player);
    co_await std::move(settled);
}

engine::Task RaidsScenario::PlayBattle(ScenarioPlayer& player, bool (*resultShown)()) {
    // The task is passed on as it is, without a coroutine of its own. The test is a plain function
    // pointer, so it cannot capture anything and has to read its window through Main.
    return StageScenario::PlayToResult(player, resultShown);
}

engine::Task RaidsScenario::OpenFromWorldMap(ScenarioPlayer& player, int buttonId, std::string what) {
    if (!player.Tap(StageScenario::kLobbyDungeonButtonId, "world map")) co_return;
    engine::Task map = player.WaitFor("the world map", [] {
        return Main::m_WorldMapWindow != nullptr && Main::m_WorldMapWindow->m_isVisible;
    });
    co_await std::move(map);
    engine::Task settled = UnionScenario::SettleScreen(player);
    co_await std::move(settled);
    // Both waits above may have ended the run, so the mode button is tapped only if it is still
    // going.
    if (!player.finished()) player.Tap(buttonId, what);
}

engine::Task RaidsScenario::PlayRaid(ScenarioPlayer& player) {
    engine::Task lobby = ReachLobby(player);
    co_await std::move(lobby);
    if (player.finished()) co_return;
    engine::Task open = OpenFromWorldMap(player, WorldMapWindow::kRaidButtonId, "raid");
    co_await std::move(open);
    if (player.finished()) co_return;
    engine::Task rows = player.WaitFor("the raid bosses", [] {
        // Row 0 is used below, so the wait needs at least one row in use and not just an open
        // window.
        return Main::m_DefenseTownWindow->m_Rows.pool().inUseCount() > 0;
    });
    co_await std::move(rows);
    engine::Task talk = UnionScenario::SettleScreen(player);
    co_await std::move(talk);
    if (player.finished()) co_return;
    RaidListSlot* first = Main::m_DefenseTownWindow->m_Rows.pool().row(0)->GetComponent<RaidListSlot>();
    // This points at the table row itself, so m_isClear read after the battle is the updated flag,
    // not the value from before the attack.
    const RaidBossTable* boss = first->m_pRBT;
    const long long ticketsBefore = Main::m_UserData->m_RaidTicketController->GetValue();
    player.Say("attack " + InLanguage(boss->m_BossName, 1) + " with " + std::to_string(ticketsBefore) + " raid tickets");
    // The goal is taken after the window has settled and before the click, so the changes measured
    // later belong to this raid.
    const ScenarioGoal before(player);
    first->ClickAttackBtn();
    // A boss already cleared brings up message 115 instead of EnterRaid, and this wait would then
    // not be met. Testing the type as well as isShow keeps another box from being answered with
    // yes.
    engine::Task confirm = player.WaitFor("the raid confirmation", [] {
        return Main::m_MessageBoxManager->isShow &&
               Main::m_MessageBoxManager->m_CurWindowInfo.WindowType == GameMessageType::EnterRaid;
    });
    co_await std::move(confirm);
    if (player.finished() || !player.Tap(MessageBoxManager::kYesButtonId, "yes")) co_return;
    engine::Task picker = player.WaitFor("the friend picker", [] { return Main::m_RaidFriendListWindow->m_isVisible; });
    co_await std::move(picker);
    if (player.finished() || !player.Tap(RaidFriendListWindow::kStartButtonId, "start the raid")) co_return;
    // The drop in tickets marks the start of the raid. Any drop ends this wait; the exact price is
    // checked after the result.
    engine::Task started = player.WaitFor("the raid's start", [ticketsBefore] {
        return Main::m_UserData->m_RaidTicketController->GetValue() < ticketsBefore;
    });
    co_await std::move(started);
    if (player.finished()) co_return;
    player.Say("raid tickets left: " + std::to_string(Main::m_UserData->m_RaidTicketController->GetValue()));
    engine::Task battle = PlayBattle(player, &RaidResultShown);
    co_await std::move(battle);
    if (player.finished()) co_return;
    // The outcome comes from the boss data of the raid window, the same m_isWin that the result
    // page is opened with.
    const bool won = Main::m_DefenseTownWindow->m_DefenseTowerBossData.m_isWin == 1;
    player.Say(std::string("result: ") + (won ? "victory" : "defeat"));
    ScenarioGoal goal(player);
    CheckReport(goal, before, "endraid", won);
    // A boss that fell by itself (placed dead or frail) is no victory.
    if (won) CheckRaidBossFall(goal);
    goal.Same("the boss reported", boss->m_Index, "endraid.RaidBossIndex");
    // Holding 10 tickets against a boss that needs 3 must leave exactly 7. The next two checks ask
    // the same of the server's figure and then compare both sides.
    goal.Check(Main::m_UserData->m_RaidTicketController->GetValue() == ticketsBefore - boss->m_NeedCouponCnt,
               "the raid did not cost the boss's " + std::to_string(boss->m_NeedCouponCnt) + " tickets");
    goal.Moved("the tickets spent", before, "raidTickets", -boss->m_NeedCouponCnt);
    goal.Same("raid tickets", Counter(Main::m_UserData->m_RaidTicketController), "raidTickets");
    // A defeat must leave the jewels unchanged, so the expected movement is 0 and not the boss's
    // reward.
    goal.Moved("the reward", before, "jewels", won ? boss->m_RewardJewel : 0);
    goal.Same("rubies", Counter(Main::m_UserData->m_JewelController), "jewels");
    // The boss's index picks its entry in the server's list; without a server there is nothing to
    // compare and the check is skipped.
    if (goal.hasServer())
        goal.Check(goal.ServerListEntry("raidClears", static_cast<std::size_t>(boss->m_Index)) == boss->m_isClear,
                   "the boss's clear flag is not the server's");
    goal.Check(boss->m_isClear == (won ? 1 : 0), "the boss's clear flag does not follow the outcome");
    // After the report no raid may still be open, which -1 stands for here.
    goal.Same("the raid", -1, "raidBossInBattle");
    if (!player.Tap(RaidResultWindow::kLobbyButtonId, "lobby")) co_return;
    engine::Task back = player.WaitFor("the raid boss window", [] { return Main::m_DefenseTownWindow->m_isVisible; });
    co_await std::move(back);
    if (!player.finished())
        goal.Finish(player, std::string("played a raid to its ") + (won ? "victory" : "defeat") +
                                " for its tickets and reward, and returned to the raid bosses");
}

engine::Task RaidsScenario::PlayPvp(ScenarioPlayer& player) {
    engine::Task lobby = ReachLobby(player);
    co_await std::move(lobby);
    if (player.finished()) co_return;
    engine::Task open = OpenFromWorldMap(player, WorldMapWindow::kPvPButtonId, "PvP");
    co_await std::move(open);
    if (player.finished()) co_return;
    engine::Task seats = player.WaitFor("the seats", [] {
        // A filled user id in the first seat shows that the seat data has arrived, which an open
        // window alone would not.
        return !Main::m_PvPWindow->m_NewPVPCharSlot[0]->m_UserData.m_UserID.empty();
    });
    co_await std::move(seats);
    engine::Task talk = UnionScenario::SettleScreen(player);
    co_await std::move(talk);
    if (player.finished()) co_return;
    PvPWindow& arena = *Main::m_PvPWindow;
    const int level = PvPWindow::PlayerLevel();
    player.Say("cooldown: " + arena.m_LeftAttackCoolTimeLabel->text());
    NewPVPCharSlot* target = nullptr;
    // The loop does not stop at the first match, so the last seat with an active change button is
    // challenged.
    for (NewPVPCharSlot* seat : arena.m_NewPVPCharSlot)
        if (seat != nullptr && seat->m_Card.m_ChangeBtn->activeSelf()) target = seat;
    // Without such a seat the scenario ends here, before any fight, report or cooldown.
    if (target == nullptr) {
        player.Finish(true, "saw the nine seats; level " + std::to_string(level) + " fits no seat band (26 and up)");
        co_return;
    }
    // The seat number is kept now for comparison with the report and the last fight's seat.
    const int seat = target->m_iSlotIndex;
    player.Say("challenge seat " + std::to_string(seat));
    const ScenarioGoal before(player);
    target->ClickBattleBtn();
    engine::Task battle = PlayBattle(player, &PvPResultShown);
    co_await std::move(battle);
    if (player.finished()) co_return;
    // The outcome is read from the page the player sees, and CheckReport then holds it against the
    // report and the battle.
    const bool won = Shown(Main::m_PvPResultWindow->m_SuccessRoot);
    ScenarioGoal goal(player);
    CheckReport(goal, before, "endpvp", won);
    if (won) goal.BroughtDownByParty(Main::m_BattleManager->m_EnemyFallRecord, "opponents");
    // Exactly one root may be active. With both or neither shown the two sides are equal and the
    // check fails.
    goal.Check(won != Shown(Main::m_PvPResultWindow->m_FailRoot), "the result page shows both or neither outcome");
    goal.Same("the seat reported", seat, "endpvp.iLevelIndex");
    goal.Same("the last fight's seat", seat, "pvpLastSeat");
    goal.Same("the last fight's outcome", won ? 1 : 0, "pvpLastWin");
    // A loss must not move the gold. After a victory no amount is expected here, and the next
    // check just compares both sides.
    if (!won) goal.Moved("the gold of a lost fight", before, "gold", 0);
    goal.Same("gold", Counter(Main::m_UserData->m_GoldController), "gold");
    // The fight started the cooldown on both sides.
    const double elapsed = arena.m_LastPvPElapsedTime;
    // Zero would mean the cooldown has not started, and a value at or above the full time that it
    // is already over.
    goal.Check(elapsed > 0 && elapsed < arena.m_AttackCoolTime, "the arena's cooldown does not run");
    if (goal.hasServer())
        goal.Check(goal.ServerNumber("pvpCooldownLeft").value_or(0) > 0, "the server's cooldown does not run");
    if (player.finished() || !player.Tap(PvPResultWindow::kLobbyButtonId, "lobby")) co_return;
    engine::Task back = player.WaitFor("the arena", [] { return Main::m_PvPWindow->m_isVisible; });
    co_await std::move(back);
    if (!player.finished())
        goal.Finish(player, std::string("fought seat ") + std::to_string(seat) + " to its " + (won ? "victory" : "defeat") +
                                ", its cooldown running, and returned to the arena");
}

engine::Task RaidsScenario::PlayLogbridge(ScenarioPlayer& player) {
    engine::Task lobby = ReachLobby(player);
    co_await std::move(lobby);
    if (player.finished() || !player.Tap(kLobbyLogbridgeButtonId, "logbridge")) co_return;
    // The first opponent is attacked below, so the wait needs its slot both filled and active.
    engine::Task run = player.WaitFor("the logbridge run", [] {
        return Main::m_LogbridgeWindow->m_LogBridgeEnemyCharSlot[0]->m_HasUserData &&
               Main::m_LogbridgeWindow->m_LogBridgeEnemyCharSlot[0]->gameObject().activeSelf();
    });
    co_await std::move(run);
    engine::Task talk = UnionScenario::SettleScreen(player);
    co_await std::move(talk);
    if (player.finished()) co_return;
    LogbridgeWindow& board = *Main::m_LogbridgeWindow;
    player.Say("attacks left: " + board.m_LeftAttackCntLabel->text());
    LogBridgeCharSlot& first = *board.m_LogBridgeEnemyCharSlot[0];
    player.Say("attack " + first.m_UserData.m_UserName);
    // Taken before the click, so the attack this fight spends shows as a change of -1.
    const ScenarioGoal before(player);
    first.ClickBattleBtn();
    // The board has to close first, since the wait for its return at the end would pass at once if
    // it were still open.
    engine::Task opened = player.WaitFor("the battle's opening", [] { return !Main::m_LogbridgeWindow->m_isVisible; });
    co_await std::move(opened);
    if (player.finished()) co_return;
    engine::Task battle = PlayBattle(player, &LogbridgeResultShown);
    co_await std::move(battle);
    if (player.finished()) co_return;
    const bool won = Shown(Main::m_LogbridgeResultWindow->m_SuccessRoot);
    ScenarioGoal goal(player);
    CheckReport(goal, before, "endlogbridge", won);
    if (won) goal.BroughtDownByParty(Main::m_BattleManager->m_EnemyFallRecord, "opponents");
    // Slot 0 was attacked, so the report must name index 0.
    goal.Same("the opponent reported", 0, "endlogbridge.AttackIndex");
    goal.Same("the last fight's outcome", won ? 1 : 0, "logbridgeLastWin");
    goal.Moved("the attacks left", before, "logbridgeAttacks", -1);
    goal.Same("the attacks left", board.m_LeftAttackCnt, "logbridgeAttacks");
    goal.Same("the opponents beaten", board.m_LogBridgeEnemyisDie, "logbridgeDead");
    // rfind with position 0 tests only the start of the string: after a victory "100" passes and
    // "010" fails. The flags of later opponents are not looked at here.
    goal.Check(board.m_LogBridgeEnemyisDie.rfind(won ? "1" : "0", 0) == 0, "the first opponent's flag does not follow the outcome");
    if (player.finished() || !player.Tap(LogbridgeResultWindow::kLobbyButtonId, "lobby")) co_return;
    // The run is finished only once the board is visible again, so the way back from the result
    // page is covered too.
    engine::Task back = player.WaitFor("the board", [] { return Main::m_LogbridgeWindow->m_isVisible; });
    co_await std::move(back);
    if (!player.finished())
        goal.Finish(player, std::string("fought a logbridge opponent to its ") + (won ? "victory" : "defeat") +
                                ", the attack spent, and returned to the board");
}

}  // namespace game
