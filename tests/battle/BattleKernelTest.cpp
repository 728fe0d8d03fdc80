// A whole normal stage on the sample data, without the room controller: the
// party and the princess fight the stage's monster lines to the death of the
// end line's boss, and the counted record follows the split rules.

#include "BattleKernelScene.h"

#include <gtest/gtest.h>

#include "battle/Heron.h"

namespace game::battletest {
namespace {

struct RunResult {
    long frames = 0;
    BattleKernel::Outcome outcome = BattleKernel::Outcome::Idle;
    int gold = 0, exp = 0, isClear = 0;
    std::vector<int> items;
    long long damage = 0;
    bool operator==(const RunResult&) const = default;
};

RunResult PlayStage(BattleKernelScene& f, std::uint32_t battleSeed = 0) {
    auto grant = f.Grant(1000, 101, {12, 3, 0, 0});
    grant->m_BattleSeed = battleSeed;
    f.StartStage(grant);
    RunResult r;
    r.frames = f.PlayToEnd();
    r.outcome = f.kernel->m_Outcome;
    const ServerStageStartInfo& counted = f.kernel->m_BattleManager->GetClientStageStartInfo();
    r.gold = counted.m_DropCoinCnt;
    r.exp = counted.m_ExpValue;
    r.isClear = counted.m_isClear;
    r.items = counted.m_ItemDropCnt;
    r.damage = counted.m_TotalAttackValue;
    return r;
}

TEST(BattleKernelTest, PartyFightsTheStageToTheBossDeathAndCountsTheGrant) {
    BattleKernelScene scene;
    ASSERT_NE(scene.stageRow, nullptr);
    const RunResult r = PlayStage(scene);
    ASSERT_EQ(r.outcome, BattleKernel::Outcome::AllyWon) << "after " << r.frames << " frames";
    EXPECT_EQ(r.isClear, 1);
    // Every monster of the group died: the gold and experience splits add up
    // to the whole grant, and the boss drops whatever the others left.
    EXPECT_EQ(r.gold, 1000);
    const MonsterGroupTable* group = scene.tables->Find_MGT_Table(scene.stageRow->m_iMGT_Index);
    const int n = group->m_MonsterCnt;
    // Experience: the boss pays truncate(0.5 x 101) = 50, the others (101 - 50) / (n - 1) each.
    EXPECT_EQ(r.exp, 50 + (n - 1) * ((101 - 50) / (n - 1)));
    EXPECT_EQ(r.items, (std::vector<int>{12, 3, 0, 0}));
    EXPECT_GT(r.damage, 0);
    EXPECT_GT(scene.kernel->m_BattleManager->GetAliveCnt(true), 0);
}

TEST(BattleKernelTest, SameSeedGivesTheSameBattle) {
    RunResult first, second;
    {
        BattleKernelScene scene;
        first = PlayStage(scene);
    }
    {
        BattleKernelScene again;  // a fresh scene, the same seed
        second = PlayStage(again);
    }
    EXPECT_EQ(first, second);
    BattleKernelScene other(12345);
    const RunResult third = PlayStage(other);
    EXPECT_EQ(third.outcome, BattleKernel::Outcome::AllyWon);
}

TEST(BattleKernelTest, ABattleReplaysFromTheSeedItsRecordKept) {
    RunResult fought;
    std::uint32_t seed = 0;
    {
        BattleKernelScene scene;
        fought = PlayStage(scene);
        seed = scene.kernel->m_BattleManager->GetClientStageStartInfo().m_BattleSeed;
    }
    ASSERT_NE(seed, 0u);
    // Another session, whose stream stands elsewhere, fights the same battle from that seed.
    BattleKernelScene elsewhere(12345);
    elsewhere.runtime.gameRandom().Range(0, 100);
    EXPECT_EQ(PlayStage(elsewhere, seed), fought);
    EXPECT_EQ(elsewhere.kernel->m_BattleManager->GetClientStageStartInfo().m_BattleSeed, seed);
}

}  // namespace
}  // namespace game::battletest
