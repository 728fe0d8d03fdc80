// MP pools: filled at battle start from buffs and runes, clamped on every
// change, charged while the battle screen shows, with the gauge text.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"
#include "battle/BattleMPManager.h"

namespace game::battletest {
namespace {

using R = BattleUnitScene::Rune;

std::shared_ptr<CharInvenData> RuneHero(std::array<int, 5> runes) {
    auto record = std::make_shared<CharInvenData>();
    record->m_RuneIndexes = runes;
    return record;
}

TEST(BattleMPManagerTest, ResetFillsEveryPoolFromBuffsAndRunes) {
    BattleUnitScene scene;
    BattleManager& battle = *scene.battle;
    BattleMPManager& mp = *scene.kernel->m_BattleMPManager;
    battle.m_CharBuffState[0].m_fMultiple[0] = 20;
    battle.m_AllyCharsList[0] = RuneHero({R::MPCapacity30, R::MPRecovery15, -1, -1, -1});
    battle.m_AllyCharsList[1] = RuneHero({R::MPRecovery15, -1, -1, -1, -1});
    battle.m_EnemyCharsList[0] = RuneHero({R::MPCapacity30, -1, -1, -1, -1});
    mp.Reset();
    EXPECT_FLOAT_EQ(mp.m_MaxMP[0], 150);  // 100 + buff 20 + rune 30
    EXPECT_FLOAT_EQ(mp.m_CurMP[0], 150);
    EXPECT_FLOAT_EQ(mp.m_TimeChargeMPValue[0], 3);  // two recovery runes of 1.5
    EXPECT_FLOAT_EQ(mp.m_MaxMP[25], 130);
    EXPECT_FLOAT_EQ(mp.m_MaxMP[1], 100);
    EXPECT_EQ(mp.m_MPGaugeText, "150/150");

    scene.stageRow.m_Floor = CharStateValue::kTutorialFloor;
    mp.Reset();
    EXPECT_FLOAT_EQ(mp.m_MaxMP[0], 2030);  // the intro battle: 2000 plus the capacity runes
    EXPECT_FLOAT_EQ(mp.m_MaxMP[25], 130);  // no intro rule for enemies
}

TEST(BattleMPManagerTest, AddMPClampsAndTheGaugeTruncatesTheCurrentValue) {
    BattleUnitScene scene;
    BattleMPManager& mp = *scene.kernel->m_BattleMPManager;
    mp.Reset();
    mp.AddMP(true, 0, -40.1f);
    EXPECT_EQ(mp.m_MPGaugeText, "59/100");
    EXPECT_NEAR(mp.m_MPGaugeValue, 0.599f, 1e-5f);
    mp.AddMP(true, 0, -1000);
    EXPECT_FLOAT_EQ(mp.m_CurMP[0], 0);
    EXPECT_TRUE(mp.isMpEnough(true, 0, 0));
    EXPECT_FALSE(mp.isMpEnough(true, 0, 0.5f));
    mp.AddMP(true, 0, 5000);
    EXPECT_FLOAT_EQ(mp.m_CurMP[0], 100);
    mp.AddMP(true, 40, 10);  // outside the slots: nothing
    EXPECT_FALSE(mp.isMpEnough(true, 40, 0));
}

TEST(BattleMPManagerTest, ChargeRunsForTheSetUpGroupsOnly) {
    BattleUnitScene scene;
    BattleManager& battle = *scene.battle;
    BattleMPManager& mp = *scene.kernel->m_BattleMPManager;
    battle.m_AllyCharsList[0] = RuneHero({R::MPRecovery15, R::MPRecovery15, -1, -1, -1});
    battle.m_AllyCharsList[4] = RuneHero({R::MPRecovery15, -1, -1, -1, -1});  // group 1, not set up
    mp.Reset();
    mp.AddMP(true, 0, -50);
    mp.AddMP(true, 1, -50);
    mp.ChargeMP(2);
    EXPECT_FLOAT_EQ(mp.m_CurMP[0], 56);  // 3 MP a second for 2 s
    EXPECT_FLOAT_EQ(mp.m_CurMP[1], 50);
    // No battle screen is shown here: the frame charges nothing.
    scene.clock.Advance(1);
    scene.runtime.Step();
    EXPECT_FLOAT_EQ(mp.m_CurMP[0], 56);
}

}  // namespace
}  // namespace game::battletest
