// The steps of one hit, in their order: heal or damage, the boss-skill cancel,
// the victim's runes, the MP drain, god mode, critical defence, and the
// revival; life steal after a projectile's hit; and what death leads to.  The
// numbers are worked out by hand from the rows of BattleUnitScene.

#include <gtest/gtest.h>

#include "BattleUnitScene.h"
#include "battle/ArrowManager.h"
#include "battle/AttackData.h"
#include "battle/BattleMPManager.h"

namespace game::battletest {
namespace {

// The same -1 fills unused slots in the rune arrays, so a case with None equips nothing on that
// side.
constexpr int None = -1;
using R = BattleUnitScene::Rune;

// One row of the hit table: the two units with one rune each, the blow, and what it must leave
// behind. hitIndex is passed on as the last argument of AddDamage, where 0 stands for a
// projectile's first hit. The attacker's HP has no field because no case depends on it; it is
// placed with 1000.
struct HitCase {
    const char* name;
    int attackerRow;
    bool attackerAlly;
    int attackerGroup;
    int attackerRune;
    int victimRow;
    bool victimAlly;
    int victimGroup;
    int victimRune;
    double victimHP;
    float strength;
    int critical;
    int hitIndex;
    double expectedHP;
    bool expectedDead;
};

// Runs each case as a single AddDamage call and compares the victim's HP and death flag with
// numbers worked out by hand. A rune case is best read against its plain neighbour: the same 1000
// on 300 HP kills without the revival rune and leaves 100 with it.
TEST(HeronDamageTest, HitTable) {
    const HitCase cases[] = {
        // Heals: same side and group only, capped at full health (1000).
        {"heal", BattleUnitScene::kHealer, true, 0, None, BattleUnitScene::kKnight, true, 0, None, 500, 300, 0, 0, 800, false},
        {"heal caps at full", BattleUnitScene::kHealer, true, 0, None, BattleUnitScene::kKnight, true, 0, None, 800, 300, 0, 0, 1000, false},
        {"heal of another group does nothing", BattleUnitScene::kHealer, true, 1, None, BattleUnitScene::kKnight, true, 0, None, 500, 300, 0, 0, 500, false},
        // Damage: no defence stat, only the victim's runes.
        {"plain damage", BattleUnitScene::kMonster, false, 0, None, BattleUnitScene::kKnight, true, 0, None, 1000, 120, 0, 0, 880, false},
        // Reduction rune 25.7 counts as 25: 200 - 200 x 25 / 100 = 150.
        {"reduction rune", BattleUnitScene::kMonster, false, 0, None, BattleUnitScene::kKnight, true, 0, R::Reduce257, 1000, 200, 0, 0, 850, false},
        // Critical defence 2: a critical 101 is halved and truncated to 50.
        {"critical defence", BattleUnitScene::kMonster, false, 0, None, BattleUnitScene::kKnight, true, 0, R::CriticalDefence2, 1000, 101, 1, 0, 950, false},
        {"critical defence leaves normal hits", BattleUnitScene::kMonster, false, 0, None, BattleUnitScene::kKnight, true, 0, R::CriticalDefence2, 1000, 101, 0, 0, 899, false},
        // Ignore 100: only the projectile's first hit is ignored.
        {"ignore on the first hit", BattleUnitScene::kMonster, false, 0, None, BattleUnitScene::kKnight, true, 0, R::Ignore100, 1000, 300, 0, 0, 1000, false},
        {"ignore not on later hits", BattleUnitScene::kMonster, false, 0, None, BattleUnitScene::kKnight, true, 0, R::Ignore100, 1000, 300, 0, 1, 700, false},
        // A fatal hit: 1000 on 300 left kills; revival 100 brings it back at 10 % (100).
        {"fatal hit", BattleUnitScene::kKnight, true, 0, None, BattleUnitScene::kMonster, false, 0, None, 300, 1000, 0, 0, 0, true},
        {"revival rune", BattleUnitScene::kMonster, false, 0, None, BattleUnitScene::kKnight, true, 0, R::Revival100, 300, 1000, 0, 0, 100, false},
    };
    for (const HitCase& c : cases) {
        // A new scene for each case, so that no HP, spent rune effect or pooled unit carries over
        // from the row before.
        BattleUnitScene scene;
        // Only the first of the five slots is filled from the case; the other four stay at -1, so
        // at most one rune per unit is at work.
        std::array<int, 5> attackerRunes{-1, -1, -1, -1, -1}, victimRunes{-1, -1, -1, -1, -1};
        attackerRunes[0] = c.attackerRune;
        victimRunes[0] = c.victimRune;
        Heron* attacker = scene.Unit(c.attackerRow, c.attackerAlly, c.attackerGroup, 0, 1000, attackerRunes);
        Heron* victim = scene.Unit(c.victimRow, c.victimAlly, c.victimGroup, 1, c.victimHP, victimRunes);
        // The hit is filled in by hand rather than by CreateAttackData, so strength and critical
        // flag are exactly those of the row.
        AttackData hit;
        hit.m_MasterHeron = attacker;
        hit.m_fAttackStr = c.strength;
        hit.m_isCritical = c.critical;
        hit.m_pSKT = scene.Skill(BattleUnitScene::kBlow);
        // The ignore cases differ only in this index: with 0 the 300 is ignored and 1000 HP
        // remain, with 1 it lands and leaves 700.
        victim->AddDamage(hit, *victim, c.hitIndex);
        EXPECT_DOUBLE_EQ(victim->m_CharStateValue.m_CurHP, c.expectedHP) << c.name;
        EXPECT_EQ(victim->isDie(), c.expectedDead) << c.name;
    }
}

// The table can't show that the defence runs out, since it strikes once per scene. Here one unit
// takes three criticals in a row, so the count the rune allows has to persist between hits.
TEST(HeronDamageTest, CriticalDefenceHalvesOnlyAsManyCriticalsAsItsRunesAllow) {
    BattleUnitScene scene;
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 0);
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 1, 1000, {R::CriticalDefence2, -1, -1, -1, -1});
    AttackData hit;
    hit.m_MasterHeron = monster;
    hit.m_fAttackStr = 101;
    hit.m_isCritical = 1;
    hit.m_pSKT = scene.Skill(BattleUnitScene::kBlow);
    for (int i = 0; i < 3; ++i) knight->AddDamage(hit, *knight, 0);
    // 101 / 2 is truncated to 50 for the first two hits; the third finds the allowance of 2 used
    // up and takes the full 101, which leaves 799.
    EXPECT_DOUBLE_EQ(knight->m_CharStateValue.m_CurHP, 1000 - 50 - 50 - 101);
}

// Follows one killing blow of 1000 against 300 HP through everything it touches: the attacker's
// damage tally, the victim's state, the stage total and the coin effect. The two totals use
// different rules, so neither can stand in for the other.
TEST(HeronDamageTest, FatalHitCountsOnlyTheHealthLeftAndPaysTheKill) {
    BattleUnitScene scene;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1, 300);
    AttackData hit;
    hit.m_MasterHeron = knight;
    hit.m_fAttackStr = 1000;
    hit.m_pSKT = scene.Skill(BattleUnitScene::kBlow);
    monster->AddDamage(hit, *monster, 0);
    // The attacker is credited with min(1000, 300): damage beyond the health left doesn't count
    // here, unlike in the stage total below.
    EXPECT_EQ(knight->m_CharStateValue.m_OneStageNorAttackDamage, 300);
    EXPECT_EQ(monster->GetState(), HeronState::Die);
    EXPECT_EQ(scene.battle->GetClientStageStartInfo().m_TotalAttackValue, 1000);  // the change below 0, whole
    // The coin effect is played from the fallen monster's own effect pack, not from the killer's.
    EXPECT_GT(monster->m_HitEffectPack.Find("Coin")->m_PlayCount, 0);
    // A dead unit ignores further hits, heals included.
    monster->AddDamage(hit, *monster, 0);
    // Had the second blow been processed, this tally could have moved; it stays at 300 because a
    // dead victim takes no more hits.
    EXPECT_EQ(knight->m_CharStateValue.m_OneStageNorAttackDamage, 300);
}

// Sets the god flag for both sides and lets each strike the other once, so the difference in
// outcome comes from the side of the victim and not from the flag.
TEST(HeronDamageTest, GodModeProtectsHeroesButNeverMonsters) {
    BattleUnitScene scene;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1);
    scene.battle->m_CharBuffState[0].m_isGod = true;
    // Enemy groups follow the 25 ally groups in the per-group arrays, so index 25 is group 0 of
    // the enemy side.
    scene.battle->m_CharBuffState[25].m_isGod = true;
    AttackData blow;
    blow.m_fAttackStr = 100;
    blow.m_pSKT = scene.Skill(BattleUnitScene::kBlow);
    blow.m_MasterHeron = monster;
    knight->AddDamage(blow, *knight, 0);
    blow.m_MasterHeron = knight;
    monster->AddDamage(blow, *monster, 0);
    EXPECT_DOUBLE_EQ(knight->m_CharStateValue.m_CurHP, 1000);
    // The protected hero shows the guard effect once for its one blocked blow.
    EXPECT_EQ(knight->m_HitEffectPack.Find("2D_Guard_02")->m_PlayCount, 1);
    EXPECT_DOUBLE_EQ(monster->m_CharStateValue.m_CurHP, 900);
}

// The drain rune sits on the attacker and works through the group MP, not through the units: 5
// points leave the victim's group and enter the attacker's.
TEST(HeronDamageTest, MPDrainMovesMPFromTheVictimsGroupToTheAttackers) {
    BattleUnitScene scene;
    BattleMPManager& mp = *scene.kernel->m_BattleMPManager;
    mp.Reset();
    // Starting below the maximum leaves room for the gained MP to show.
    mp.AddMP(true, 0, -50);  // ally group 0 at 50 of 100
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0, 1000, {R::MPDrain5, -1, -1, -1, -1});
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1);
    AttackData blow;
    blow.m_MasterHeron = knight;
    blow.m_fAttackStr = 10;
    blow.m_pSKT = scene.Skill(BattleUnitScene::kBlow);
    monster->AddDamage(blow, *monster, 0);
    EXPECT_FLOAT_EQ(mp.m_CurMP[0], 55);
    // Index 25 is enemy group 0. It starts at 100 after the reset and gives up 5.
    EXPECT_FLOAT_EQ(mp.m_CurMP[25], 95);
}

// Puts a boss and an ordinary monster into the same casting state and hits both with the same
// skill. Both stop attacking, but only the boss gets the cancel flag and loses its skill index.
TEST(HeronDamageTest, PlayersSkillCancelsACastingBossAndOnlyInterruptsOrdinaryMonsters) {
    BattleUnitScene scene;
    scene.stageRow.m_Floor = 15;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* boss = scene.Unit(BattleUnitScene::kBoss, false, 0, 1);
    boss->m_CharStateValue.m_isEndLineBoss = true;
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1);
    AttackData skill;
    skill.m_AttackType = AttackType::Skill;
    skill.m_isSkill = true;
    skill.m_MasterHeron = knight;
    skill.m_fAttackStr = 1;
    skill.m_pSKT = scene.Skill(BattleUnitScene::kBlow);
    for (Heron* unit : {boss, monster}) {
        unit->m_isAttcking = true;
        // Any index other than -1 would do: it lets a reset to -1 be told apart from an index left
        // alone.
        unit->m_iCurSkillArrayIndex = 3;
        unit->AddDamage(skill, *unit, 0);
        EXPECT_FALSE(unit->m_isAttcking);
    }
    EXPECT_TRUE(boss->m_CancelSkill);
    EXPECT_EQ(boss->m_iCurSkillArrayIndex, -1);
    EXPECT_FALSE(monster->m_CancelSkill);
    EXPECT_EQ(monster->m_iCurSkillArrayIndex, 3);
    // The cancelled boss's coming hit moment fires nothing.
    boss->m_pCurDamageData = skill;
    // The damage data is set just before, so the event has something to fire. It finds the cancel
    // flag, launches no projectile and clears the flag, so one cancel swallows one hit moment.
    boss->AttackEvent();
    EXPECT_FALSE(boss->m_CancelSkill);
    EXPECT_EQ(scene.kernel->m_ArrowManager->InUseCount(), 0);
}

// Life steal is reckoned from the strength of the blow and not from the HP the victim lost. The
// monster's ignore rune makes this visible: it loses nothing, yet the knight is healed.
TEST(HeronDamageTest, KnightsLifeStealHealsItByAShareOfEveryNormalHit) {
    BattleUnitScene scene;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0, 500, {R::LifeSteal20, -1, -1, -1, -1});
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1, 1000, {R::Ignore100, -1, -1, -1, -1});
    // CreateAttackData fills in the rest of the blow; strength and critical flag are then
    // overwritten to give the heal a fixed size.
    AttackData blow = knight->CreateAttackData(monster, *scene.Skill(BattleUnitScene::kBlow), 0);
    blow.m_fAttackStr = 100;
    blow.m_isCritical = 0;
    scene.kernel->m_ArrowManager->CreateArrow(blow);  // lands at once
    EXPECT_DOUBLE_EQ(monster->m_CharStateValue.m_CurHP, 1000);  // ignored
    EXPECT_DOUBLE_EQ(knight->m_CharStateValue.m_CurHP, 520);    // 500 + 20 x 100 / 100, all the same
    // The same blow is launched again with only the stage type changed, so the missing heal can
    // come from nothing else.
    scene.stage.m_StageType = StageType::PVP;
    scene.kernel->m_ArrowManager->CreateArrow(blow);
    EXPECT_DOUBLE_EQ(knight->m_CharStateValue.m_CurHP, 520);  // none in player battles
}

// A dead enemy lingers in its Die state for ten seconds and then leaves the
// field; a dead ally stays where it fell.
void Kill(BattleUnitScene& scene, Heron& victim, Heron& attacker) {
    AttackData hit;
    hit.m_MasterHeron = &attacker;
    // Far above the 1000 HP the units are placed with, so one blow is enough.
    hit.m_fAttackStr = 100000;
    hit.m_pSKT = scene.Skill(BattleUnitScene::kBlow);
    victim.AddDamage(hit, victim, 0);
    // A failed ASSERT leaves only this helper; the calling test would go on.
    ASSERT_TRUE(victim.isDie());
}

void RunFor(BattleUnitScene& scene, double seconds) {
    // Whole frames are stepped until the time is reached, so a run may last up to one frame longer
    // than asked. Checks near a time limit need a margin for that.
    constexpr double kFrame = 1.0 / 30;
    for (double elapsed = 0; elapsed < seconds; elapsed += kFrame) {
        scene.clock.Advance(kFrame);
        scene.runtime.Step();
    }
}

// Kills one unit of each side at the same clock time, then looks before and after the ten-second
// mark.
TEST(HeronDamageTest, ADeadEnemyLeavesTheFieldAfterTenSecondsAndADeadAllyStays) {
    BattleUnitScene scene;
    Heron* knight = scene.Unit(BattleUnitScene::kKnight, true, 0, 0);
    Heron* monster = scene.Unit(BattleUnitScene::kMonster, false, 0, 1);
    Kill(scene, *monster, *knight);
    // The monster is already dead here but can still be named as the master of a hit; only the
    // victim's death makes AddDamage ignore it.
    Kill(scene, *knight, *monster);

    RunFor(scene, 9.5);
    EXPECT_TRUE(monster->gameObject().activeSelf()) << "still lying on the field";
    EXPECT_TRUE(monster->m_isUse);

    // 9.5 + 1.0 gives 10.5 s, half a second past the limit.
    RunFor(scene, 1.0);
    EXPECT_FALSE(monster->gameObject().activeSelf());
    EXPECT_FALSE(monster->m_isUse);
    EXPECT_TRUE(monster->isDie()) << "a released unit counts as dead";
    EXPECT_TRUE(knight->gameObject().activeSelf());
    EXPECT_TRUE(knight->m_isUse);
    EXPECT_EQ(knight->GetState(), HeronState::Die);

    // The released object is the pool's next unit, back on the field.
    Heron* next = scene.Unit(BattleUnitScene::kMonster, false, 0, 2);
    // The pool hands out the very same object, so a pointer kept to a released unit may later
    // refer to a different, living one.
    EXPECT_EQ(next, monster);
    EXPECT_TRUE(next->gameObject().activeSelf());
    EXPECT_FALSE(next->isDie());
}

}  // namespace
}  // namespace game::battletest
