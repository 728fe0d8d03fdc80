// Princess skills change the buff state of their group while they run and
// restore the resting values when they end.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"

namespace game::battletest {
namespace {

// Only the type and the value are set; the remaining fields keep the defaults of the row type.
PrincessSkillTable Skill(int type, float value) {
    PrincessSkillTable row;
    row.m_SkillType = type;
    row.m_SkillValue = value;
    return row;
}

// Switches each skill type on and off in turn within one scene and reads the results both from the
// raw entries of group 0 and through the getters. Each type but the last is ended before the next
// starts, so their effects don't mix.
TEST(PrincessSkillTest, SkillsChangeTheirGroupsBuffsAndEndingRestoresTheRestingValues) {
    BattleUnitScene scene;
    BattleManager& battle = *scene.battle;
    ArtifactState& group0 = battle.m_CharBuffState[0];
    // The default entry is the resting value that ending a skill goes back to. Both start at 10,
    // so that a restore to 10 can be told from a reset to 0.
    group0.m_fDefaultMultiple[32] = 10;
    group0.m_fMultiple[32] = 10;
    Heron* princess = scene.Unit(BattleUnitScene::kPrince, true, 0, 0);
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1);

    // Type 1, value 20: princess attack speed entry 10 -> 30, so 1.3 while it runs.
    battle.OnPrincessSkill(true, 0, Skill(1, 20));
    EXPECT_FLOAT_EQ(group0.m_fMultiple[32], 30);
    EXPECT_FLOAT_EQ(group0.m_fMultiple[2], 20);
    // The entry is a percentage on top of 1: 1 + 30 / 100 = 1.3.
    EXPECT_FLOAT_EQ(battle.GetArtifactAttackSpeedBuff(*princess), 1.3f);
    EXPECT_TRUE(knight->m_PrincessEffectPack.Find("heist")->m_Shown);
    // The start effect plays on the princess, while the lasting one is shown on the heroes of her
    // group.
    EXPECT_EQ(princess->m_HitEffectPack.Find("3D_Recovery_04")->m_PlayCount, 1);
    battle.OffPrincessSkill(true, 0, Skill(1, 20));
    EXPECT_FLOAT_EQ(group0.m_fMultiple[32], 10);
    EXPECT_FALSE(knight->m_PrincessEffectPack.Find("heist")->m_Shown);

    // Type 3, value 100: a hero's damage doubles, and rests at 1.01 after; a monster's is always 1.
    EXPECT_FLOAT_EQ(battle.GetArtifactAttackDamageMultiple(*knight), 1.01f);
    battle.OnPrincessSkill(true, 0, Skill(3, 100));
    EXPECT_FLOAT_EQ(battle.GetArtifactAttackDamageMultiple(*knight), 2.0f);
    EXPECT_FLOAT_EQ(battle.GetArtifactAttackDamageMultiple(*monster), 1.0f);
    battle.OffPrincessSkill(true, 0, Skill(3, 100));
    EXPECT_FLOAT_EQ(battle.GetArtifactAttackDamageMultiple(*knight), 1.01f);

    // Type 2: god mode for the group's heroes and princess.
    battle.OnPrincessSkill(true, 0, Skill(2, 0));
    EXPECT_TRUE(battle.GetArtifactGodMode(*knight));
    EXPECT_TRUE(knight->m_PrincessEffectPack.Find("guard")->m_Shown);
    battle.OffPrincessSkill(true, 0, Skill(2, 0));
    EXPECT_FALSE(battle.GetArtifactGodMode(*knight));

    // Type 5 and type 4: critical entries; the start look only.
    battle.OnPrincessSkill(true, 0, Skill(5, 7));
    EXPECT_FLOAT_EQ(group0.m_fMultiple[10], 7);
    battle.OffPrincessSkill(true, 0, Skill(5, 7));
    EXPECT_FLOAT_EQ(group0.m_fMultiple[10], 0);
    // A copy, not a reference, so that it still holds the old entries when compared after the next
    // skill.
    const std::vector<float> before = group0.m_fMultiple;
    battle.OnPrincessSkill(true, 0, Skill(4, 50));
    EXPECT_EQ(group0.m_fMultiple, before);
    // One play for each of the five skills started above, of types 1, 3, 2, 5 and 4; ending a
    // skill adds none.
    EXPECT_EQ(princess->m_HitEffectPack.Find("3D_Recovery_04")->m_PlayCount, 5);
}

// Starts skills in ally groups 0 and 7, the two ends of the range, and in enemy group 0, then ends
// them all with one call.
TEST(PrincessSkillTest, OffAllRestoresTheFirstEightAllySlotsOnly) {
    BattleUnitScene scene;
    BattleManager& battle = *scene.battle;
    battle.OnPrincessSkill(true, 0, Skill(1, 20));
    battle.OnPrincessSkill(true, 0, Skill(1, 20));  // twice: adds twice
    // The resting value is 0 here, so two starts give 0 + 20 + 20. The single call below takes
    // both away.
    EXPECT_FLOAT_EQ(battle.m_CharBuffState[0].m_fMultiple[32], 40);
    battle.OnPrincessSkill(true, 7, Skill(2, 0));
    battle.OnPrincessSkill(true, 7, Skill(3, 50));
    battle.OnPrincessSkill(false, 0, Skill(1, 20));
    battle.OffAllPrincessSkill();
    EXPECT_FLOAT_EQ(battle.m_CharBuffState[0].m_fMultiple[32], 0);
    EXPECT_FALSE(battle.m_CharBuffState[7].m_isGod);
    EXPECT_FLOAT_EQ(battle.m_CharBuffState[7].m_DamageMultiple, 1);
    EXPECT_FLOAT_EQ(battle.m_CharBuffState[25].m_fMultiple[32], 20);  // the enemy slots are not touched
}

// All three units share a row, side and group, so only the attacking and dead flags can explain
// the difference.
TEST(PrincessSkillTest, InstantAttackSkipsUnitsAlreadyAttackingAndTheDead) {
    BattleUnitScene scene;
    Heron* ready = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* busy = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* dead = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    busy->m_isAttcking = true;
    // The flag is set directly, without a fatal hit, so nothing else that death leads to takes
    // place.
    dead->m_isDie = true;
    scene.battle->SetInstantAttack(true);
    // An interval of 0 means no wait is left before the next attack; the other two keep theirs at
    // 1.
    EXPECT_EQ(ready->m_fAttackInterval, 0);
    EXPECT_EQ(busy->m_fAttackInterval, 1);
    EXPECT_EQ(dead->m_fAttackInterval, 1);
}

}  // namespace
}  // namespace game::battletest
