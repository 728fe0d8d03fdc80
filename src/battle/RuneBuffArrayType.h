/*
 * Numbers the rune effects with fixed values; the battle code casts them to int and asks RuneSum
 * for the total of one effect, so renumbering an entry changes which effect is asked for.
 */
#pragma once
// The effect kinds of a rune (RuneTable::RuneEffects).

namespace game {

enum class RuneBuffArrayType : int {
    MPCapacity = 0,
    SkillCoolTime = 1,
    CriticalPercentUp = 2,
    GoldDropPercentUp = 3,
    ItemDropPercentUp = 4,
    GetExpIncrese = 5,
    AddATK = 6,
    RevivalPercent = 7,
    AddHP = 8,
    CriticalDamageUp = 9,
    MPRecovery = 10,
    AttackSpeed = 11,
    CriticalDefence = 12,
    BossAttackSpeedSlow = 13,
    GetEnemeyMP = 14,
    SuckbloodPercent = 15,
    SkillAttackMultiple = 16,
    SkillAttackCountUp = 17,
    ReduceDamage = 18,
    IgnoreDamage = 19,
    SkillHitBackForce = 20,
    MpReduceValue = 21,
};

}  // namespace game
