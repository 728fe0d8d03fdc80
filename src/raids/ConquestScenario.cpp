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

bool Idle() { return Main::m_PHPServerLayer != nullptr && !Main::m_PHPServerLayer->isSending(); }

bool BoxShown() { return Main::m_MessageBoxManager != nullptr && Main::m_MessageBoxManager->isShow; }

Heron* AzitBoss() { return Main::m_BattleManager != nullptr ? Main::m_BattleManager->m_AzitBattleBoss : nullptr; }

// The battle itself: the other attacker of the site joins beside the player's
// party, the boss falls from both sides (or the party falls), and the
// battle-out button leads back to the map through the pause window.
engine::Task FightBesideTheCoAttacker(ScenarioPlayer& player, AzitInfoWindow& site) {
    ConquestBattleSync& battle = site.m_Battle;
    engine::Task joined = player.WaitFor("a co-attacker beside the party", [&battle] {
        return !battle.m_AttackerList.empty() && battle.m_AttackerHeronList[ConquestWarConfig::kCellsPerGroup] != nullptr;
    });
    co_await std::move(joined);
    if (player.finished()) co_return;
    const FriendData& ally = battle.m_AttackerList.front();
    player.Say(text::Format("{0} fights beside the party as ally group {1}", ally.m_UserName, ally.m_RaidGroupIndex));

    engine::Task decided = player.WaitFor("the battle's result", [] {
        return ScenarioPlayer::Shown(StageWindowManager::kBattleOutBtnObjId);
    });
    co_await std::move(decided);
    if (player.finished()) co_return;
    const Heron* boss = AzitBoss();
    const bool beaten = boss != nullptr && boss->isDie();
    player.Say(beaten ? std::string("result: the boss has fallen")
                      : text::Format("result: the party has fallen, the boss keeps {0:N0} HP",
                                     boss != nullptr ? boss->m_CharStateValue.m_CurHP : 0.0));

    if (!player.Tap(StageWindowManager::kAzitOutButtonId, "battle out")) co_return;
    engine::Task paused = player.WaitFor("the pause window", [] { return ScenarioPlayer::Shown(PauseWindow::kPanelId); });
    co_await std::move(paused);
    if (player.finished() || !player.Tap(PauseWindow::kGoBackButtonId, "go back")) co_return;
    engine::Task back = player.WaitFor("the clan azit map", [] {
        return ScenarioPlayer::InState(LOBBYSTATE::LOBBY) && Main::m_AzitMapWindow->m_isVisible && Idle();
    });
    co_await std::move(back);
    if (!player.finished())
        player.Finish(true, "fought the clan azit battle beside a co-attacker to its result and returned to the map");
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
    if (map == nullptr || site == nullptr) {
        player.Fail("the clan azit windows are missing");
        co_return;
    }
    engine::Task open = RaidsScenario::OpenFromWorldMap(player, WorldMapWindow::kAzitButtonId, "clan azit");
    co_await std::move(open);
    if (player.finished()) co_return;
    engine::Task mapShown = player.WaitFor("the clan azit map", [map] { return map->m_isVisible && Idle(); });
    co_await std::move(mapShown);
    if (player.finished() || !player.Tap(kFirstSiteIcon, "first site")) co_return;
    engine::Task siteShown = player.WaitFor("the site window", [site] { return site->m_isVisible && Idle(); });
    co_await std::move(siteShown);
    if (player.finished() || !player.Tap(kRegisterButton, "register the clan")) co_return;
    engine::Task registered = player.WaitFor("the registration", [] { return BoxShown() && Idle(); });
    co_await std::move(registered);
    if (player.finished() || !player.Tap(MessageBoxManager::kOKButtonId, "OK")) co_return;
    if (!player.Tap(kAttackButton, "attack")) co_return;
    engine::Task opened = player.WaitFor("the battle", [] {
        return Main::m_Stage != nullptr && Main::m_Stage->m_StageType == StageType::Azit &&
               Main::m_Stage->m_CurStageTable != nullptr;
    });
    co_await std::move(opened);
    if (player.finished()) co_return;
    player.Say(text::Format("battle on map {0} against monster group {1}", Main::m_Stage->m_CurStageTable->m_UseMapIndex,
                            Main::m_Stage->m_CurStageTable->m_iMGT_Index));
    engine::Task fight = FightBesideTheCoAttacker(player, *site);
    co_await std::move(fight);
}

}  // namespace

engine::Task ConquestScenario::Play(ScenarioPlayer& player) { return Road(player); }

}  // namespace game
