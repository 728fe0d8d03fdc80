// Each battle's game draws come from a seed the run record keeps.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"

namespace game::battletest {
namespace {

TEST(BattleManagerSeedTest, ABattleIsSeededFromItsGrantOrFromANewSeedTheCountedRecordKeeps) {
    BattleUnitScene scene;
    auto grant = std::make_shared<ServerStageStartInfo>();
    grant->m_BattleSeed = 12345;
    scene.battle->SetServerStageStartInfo(grant);
    scene.battle->SeedBattle();
    EXPECT_EQ(scene.battle->m_ClientStageStartInfo.m_BattleSeed, 12345u);
    EXPECT_EQ(scene.runtime.gameRandom().engine(), engine::Random(12345).engine());

    // A fresh grant: a new seed is chosen, kept, and differs from battle to battle.
    scene.battle->SetServerStageStartInfo(std::make_shared<ServerStageStartInfo>());
    scene.battle->SeedBattle();
    const std::uint32_t first = scene.battle->m_ClientStageStartInfo.m_BattleSeed;
    EXPECT_NE(first, 0u);
    EXPECT_EQ(scene.runtime.gameRandom().engine(), engine::Random(first).engine());
    scene.battle->SeedBattle();
    EXPECT_NE(scene.battle->m_ClientStageStartInfo.m_BattleSeed, first);

    // Fighting again from the kept seed draws the same numbers.
    grant = std::make_shared<ServerStageStartInfo>();
    grant->m_BattleSeed = first;
    scene.battle->SetServerStageStartInfo(grant);
    scene.battle->SeedBattle();
    EXPECT_EQ(scene.runtime.gameRandom().engine(), engine::Random(first).engine());
}

}  // namespace
}  // namespace game::battletest
