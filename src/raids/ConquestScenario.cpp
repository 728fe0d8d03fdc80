/*
 * Plays the clan azit war from sign-in to the beaten boss by tapping real buttons and waiting for
 * what each tap should bring about. Road runs the steps up to the battle, FightBesideTheCoAttacker
 * follows the fight and returns to the map, and CheckTheSite compares the server's record with
 * what was seen. The two helpers share a BattleSeen that Road owns. The tasks return no value, so
 * a failure travels through the player object, and Road reads player.finished() to know when to
 * stop.
 */
#include "raids/ConquestScenario.h"

#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/LOBBYSTATE.h"
#include "core/LobbyWindowManager.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/ScenarioPlayer.h"
#include "raids/AzitInfoWindow.h"
#include "raids/AzitMapWindow.h"
#include "raids/ConquestPlayer.h"
#include "raids/ConquestWarConfig.h"
#include "raids/RaidsScenario.h"
#include "stage/PauseWindow.h"
#include "stage/Stage.h"
#include "stage/StageWindowManager.h"
#include "stage/WorldMapWindow.h"
#include "text/Format.h"
#include "ui/MessageBoxManager.h"
#include "union/UnionScenario.h"

namespace game {
namespace {

constexpr int kFirstSiteIcon = 9520;
constexpr int kRegisterButton = 6416;
constexpr int kAttackButton = 6414;

// False as well while there is no server client, so a wait built on it cannot end before one
// exists.
bool Idle() { return Main::m_PHPServerLayer != nullptr && !Main::m_PHPServerLayer->isSending(); }

bool BoxShown() { return Main::m_MessageBoxManager != nullptr && Main::m_MessageBoxManager->isShow; }

// Looks the boss up afresh each time, since it can be null before the spawn and after the battle;
// callers check the result.
Heron* AzitBoss() { return Main::m_BattleManager != nullptr ? Main::m_BattleManager->m_AzitBattleBoss : nullptr; }

// What the scenario saw of the battle, checked as its goal.
struct BattleSeen {
    std::int64_t grantedHP = 0;   // the start answer's boss HP
    double spawnedHP = 0;         // the boss's buffed full HP as it spawned
    std::int64_t partyDamage = 0;  // all the party dealt to the boss, as the reports sent it
};

// The battle itself: the boss spawns with the server's HP, the other attacker
// of the site joins beside the player's party, the boss falls under both
// sides' reports, and the battle-out button leads back to the map through the
// pause window.
engine::Task FightBesideTheCoAttacker(ScenarioPlayer& player, AzitInfoWindow& site, BattleSeen& seen) {
    // The pointer alone is not enough: the boss counts as spawned only once it is also marked in
    // use.
    engine::Task spawned = player.WaitFor("the site boss", [] { return AzitBoss() != nullptr && AzitBoss()->m_isUse; });
    co_await std::move(spawned);
    if (player.finished()) co_return;
    const BattleManager* manager = Main::m_BattleManager;
    // A missing start answer becomes 0, which the check below turns into a failure.
    seen.grantedHP = manager->m_ServerStageStartInfo ? manager->m_ServerStageStartInfo->m_RaidBossMaxHP : 0;
    seen.spawnedHP = AzitBoss()->m_CharStateValue.m_BuffDefaultHP;
    player.Say(text::Format("the boss spawned with {0:N0} HP; the server granted {1:N0}", seen.spawnedHP,
                            seen.grantedHP));
    // Exact equality is intended. A double holds whole numbers exactly up to 2^53, so for HP
    // within that range any difference is a real one.
    if (seen.grantedHP <= 0 || seen.spawnedHP != static_cast<double>(seen.grantedHP)) {
        player.Fail("the site boss did not spawn with the server's HP");
        co_return;
    }

    // This reference and the wait's lambda both point into the site window, which therefore has to
    // live until the wait is over.
    ConquestBattleSync& battle = site.m_Battle;
    // Needs the list entry and also a heron in the cell at index kCellsPerGroup, the first one
    // past a full group of cells. The entry is read right after the wait.
    engine::Task joined = player.WaitFor("a co-attacker beside the party", [&battle] {
        return !battle.m_AttackerList.empty() && battle.m_AttackerHeronList[ConquestWarConfig::kCellsPerGroup] != nullptr;
    });
    co_await std::move(joined);
    if (player.finished()) co_return;
    // Refers into the attacker list, so it is used only before the next co_await, when the list
    // could change.
    const FriendData& ally = battle.m_AttackerList.front();
    player.Say(text::Format("{0} fights beside the party as ally group {1}", ally.m_UserName, ally.m_RaidGroupIndex));

    engine::Task decided = player.WaitFor("the battle's result", [] {
        return ScenarioPlayer::Shown(StageWindowManager::kBattleOutBtnObjId);
    });
    co_await std::move(decided);
    if (player.finished()) co_return;
    // The battle-out button can appear while the boss still stands, so its showing does not yet
    // tell who won.
    if (AzitBoss() != nullptr && !AzitBoss()->isDie()) {
        // The party has fallen; the battle goes on while the co-attacker fights
        // and the reports bring the server's HP down.
        player.Say("the party has fallen; the co-attacker fights on");
        engine::Task fallen = player.WaitFor("the boss's fall", [] { return AzitBoss() == nullptr || AzitBoss()->isDie(); });
        co_await std::move(fallen);
        if (player.finished()) co_return;
    }
    const Heron* boss = AzitBoss();
    // A boss that has disappeared ends the wait above but does not count as beaten, because its
    // death was not seen.
    const bool beaten = boss != nullptr && boss->isDie();
    seen.partyDamage = manager->m_ClientStageStartInfo.m_TotalAttackValue;
    player.Say(beaten ? text::Format("result: the boss has fallen; the party dealt {0:N0} of its {1:N0} HP",
                                     seen.partyDamage, seen.spawnedHP)
                      : text::Format("result: the party has fallen, the boss keeps {0:N0} HP",
                                     boss != nullptr ? boss->m_CharStateValue.m_CurHP : 0.0));
    if (!beaten) {
        player.Fail("the site boss did not fall");
        co_return;
    }
    // The party's share alone could not have felled it: the server's HP,
    // lowered by both attackers' reports, took the rest.
    if (seen.partyDamage <= 0 || static_cast<double>(seen.partyDamage) >= seen.spawnedHP) {
        // For a boss of 1,000 HP, party damage from 1 to 999 passes. At 0 the party did nothing,
        // and at 1,000 or more it would have needed no help.
        player.Fail("the boss did not fall to both attackers' damage");
        co_return;
    }

    if (!player.Tap(StageWindowManager::kAzitOutButtonId, "battle out")) co_return;
    engine::Task paused = player.WaitFor("the pause window", [] { return ScenarioPlayer::Shown(PauseWindow::kPanelId); });
    co_await std::move(paused);
    if (player.finished() || !player.Tap(PauseWindow::kGoBackButtonId, "go back")) co_return;
    // Road checked the map window for null before the battle, so it is used here directly. Idle
    // makes sure no request is still under way when the next tap comes.
    engine::Task back = player.WaitFor("the clan azit map", [] {
        return ScenarioPlayer::InState(LOBBYSTATE::LOBBY) && Main::m_AzitMapWindow->m_isVisible && Idle();
    });
    co_await std::move(back);
}

// The site as the server now holds it: the player's clan's boss at 0 of the
// HP the boss spawned with.
engine::Task CheckTheSite(ScenarioPlayer& player, AzitInfoWindow& site, const BattleSeen& seen) {
    if (!player.Tap(kFirstSiteIcon, "first site")) co_return;
    engine::Task shown = player.WaitFor("the site window", [&site] { return site.m_isVisible && Idle(); });
    co_await std::move(shown);
    if (player.finished()) co_return;
    // Points into the site's list, which stays valid here because nothing is awaited after the
    // search.
    const ClanData* own = nullptr;
    for (const ClanData& clan : site.m_ClanList)
        if (clan.m_ClanIndex == ConquestPlayer::MyClanIndex()) own = &clan;
    if (own == nullptr) {
        player.Fail("the site lists no row of the player's clan");
        co_return;
    }
    player.Say(text::Format("the server holds the clan's boss at {0:N0} / {1:N0}", own->m_CurRegAttackAzitLeftHP,
                            own->m_CurRegAttackAzitMaxHP));
    // Both halves matter: 0 HP left shows that the reports arrived, and the full HP shows that the
    // record belongs to the boss that was fought. The cast is there because the spawned HP is a
    // double.
    if (own->m_CurRegAttackAzitLeftHP != 0 || static_cast<double>(own->m_CurRegAttackAzitMaxHP) != seen.spawnedHP) {
        player.Fail("the server does not hold the boss beaten");
        co_return;
    }
    // The only place in this scenario that ends the run as a success.
    player.Finish(true,
                  "the clan azit boss spawned with the server's HP and fell under both attackers' reports, as the "
                  "server holds it");
}

engine::Task Road(ScenarioPlayer& player) {
    engine::Task signIn = player.SignInAsGuest();
    co_await std::move(signIn);
    if (player.finished()) co_return;
    engine::Task lobby = player.WaitFor("the lobby screen", [] {
        return ScenarioPlayer::InState(LOBBYSTATE::LOBBY) && Main::m_LobbyWindowManager != nullptr &&
               Main::m_LobbyWindowManager->m_isVisible && Idle();
    });
    co_await std::move(lobby);
    engine::Task settled = UnionScenario::SettleScreen(player);
    co_await std::move(settled);
    // Only a clan master registers the clan for a site.
    engine::Task clan = UnionScenario::FoundClan(player, ConquestScenario::kClanName);
    co_await std::move(clan);
    if (player.finished()) co_return;

    AzitMapWindow* map = Main::m_AzitMapWindow;
    AzitInfoWindow* site = Main::m_AzitInfoWindow;
    // Checked before anything opens, because the waits below dereference both pointers.
    if (map == nullptr || site == nullptr) {
        player.Fail("the clan azit windows are missing");
        co_return;
    }
    engine::Task open = RaidsScenario::OpenFromWorldMap(player, WorldMapWindow::kAzitButtonId, "clan azit");
    co_await std::move(open);
    if (player.finished()) co_return;
    // A window can be visible while its request is still under way, so the wait also asks for Idle
    // before the first site is tapped.
    engine::Task mapShown = player.WaitFor("the clan azit map", [map] { return map->m_isVisible && Idle(); });
    co_await std::move(mapShown);
    if (player.finished() || !player.Tap(kFirstSiteIcon, "first site")) co_return;
    engine::Task siteShown = player.WaitFor("the site window", [site] { return site->m_isVisible && Idle(); });
    co_await std::move(siteShown);
    if (player.finished() || !player.Tap(kRegisterButton, "register the clan")) co_return;
    // The registration is taken as answered when a message box shows and nothing is being sent.
    // The box is then closed with OK before the attack button is tapped.
    engine::Task registered = player.WaitFor("the registration", [] { return BoxShown() && Idle(); });
    co_await std::move(registered);
    if (player.finished() || !player.Tap(MessageBoxManager::kOKButtonId, "OK")) co_return;
    if (!player.Tap(kAttackButton, "attack")) co_return;
    // Waits for the stage table too, since the line after the wait reads the map and monster group
    // from it.
    engine::Task opened = player.WaitFor("the battle", [] {
        return Main::m_Stage != nullptr && Main::m_Stage->m_StageType == StageType::Azit &&
               Main::m_Stage->m_CurStageTable != nullptr;
    });
    co_await std::move(opened);
    if (player.finished()) co_return;
    player.Say(text::Format("battle on map {0} against monster group {1}", Main::m_Stage->m_CurStageTable->m_UseMapIndex,
                            Main::m_Stage->m_CurStageTable->m_iMGT_Index));
    // Lives in this coroutine's frame because both tasks take it by reference: the fight fills it,
    // and the site check compares against its spawned HP.
    BattleSeen seen;
    engine::Task fight = FightBesideTheCoAttacker(player, *site, seen);
    co_await std::move(fight);
    if (player.finished()) co_return;
    engine::Task check = CheckTheSite(player, *site, seen);
    co_await std::move(check);
}

}  // namespace

// The task keeps a reference to the player, which has to outlive it.
engine::Task ConquestScenario::Play(ScenarioPlayer& player) { return Road(player); }

}  // namespace game
