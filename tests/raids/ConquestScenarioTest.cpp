#include "raids/ConquestScenario.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "data/UserData.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "raids/AzitInfoWindow.h"
#include "server/game/ConquestCommands.h"
#include "server/game/DefaultGame.h"
#include "stage/Stage.h"

namespace game {
namespace {

// The program's "conquest" scenario against the default game, as CI plays it.
TEST(ConquestScenarioTest, AClanMasterRegistersAndFightsTheClanAzitBossBesideACoAttacker) {
    devserver::DefaultGame game;
    harness::ClientHarnessOptions options;
    options.deliverSignIns = true;
    harness::ClientHarness client(options);
    game.Install(client.server());
    devserver::DevPlayer known = game.player();
    known.accountId = client.scene().deviceId().Get();
    known.nickname = "Returning";
    game.SetPlayer(known);

    auto* player = client.main().gameObject().AddComponent<ScenarioPlayer>();
    ASSERT_TRUE(player->Play(ConquestScenario::kName, [](const std::string&) {}));
    // Watch the boss as the room spawns it: its full HP and its state each frame.
    double spawnedHP = 0;
    bool bossDied = false;
    ASSERT_TRUE(client.StepUntil(
        [&] {
            const Heron* boss = Main::m_BattleManager->m_AzitBattleBoss;
            if (boss != nullptr && boss->m_isUse && Main::m_Stage->m_StageType == StageType::Azit) {
                if (spawnedHP == 0) spawnedHP = boss->m_CharStateValue.m_BuffDefaultHP;
                bossDied = bossDied || boss->isDie();
            }
            return player->finished();
        },
        20000));
    EXPECT_TRUE(player->reachedGoal()) << player->outcome();

    // The server took the registration and the attack's price, and holds the
    // player's boss beaten by both attackers.
    const devserver::DevPlayer after = game.player();
    const devserver::ConquestWarState& war = after.conquest.wars[0];
    EXPECT_EQ(war.registeredSite, 0);
    ASSERT_FALSE(war.sites.empty());
    const devserver::ConquestSiteState& site = war.sites[0];
    EXPECT_EQ(site.leftHP, 0);
    // Both attackers' reports took it down: the party's share alone fell short.
    EXPECT_GT(war.playerPoints, 0);
    EXPECT_LT(war.playerPoints, site.maxHP);
    EXPECT_GT(war.allyPoints, 0);
    EXPECT_EQ(after.gold, known.gold - devserver::ConquestCommands::kRegPrice - devserver::ConquestCommands::kAttackPrice);
    EXPECT_EQ(after.stageStartCount, known.stageStartCount + 1);

    // The boss spawned with the server's HP and died in the battle.
    EXPECT_GT(site.maxHP, 0);
    EXPECT_EQ(spawnedHP, static_cast<double>(site.maxHP));
    EXPECT_TRUE(bossDied);
    // The site window shows the server's account: the clan's boss at 0 of that HP.
    const AzitInfoWindow& window = *Main::m_AzitInfoWindow;
    const ClanData* own = nullptr;
    for (const ClanData& clan : window.m_ClanList)
        if (clan.m_ClanIndex == client.userData().m_MyClanData.m_ClanIndex) own = &clan;
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_CurRegAttackAzitLeftHP, 0);
    EXPECT_EQ(own->m_CurRegAttackAzitMaxHP, site.maxHP);
}

}  // namespace
}  // namespace game
