#pragma once
// Buff kinds by index: the entries of a battle group's buff state and the kinds
// an equipment slot of a hero class raises.  The kinds the hero growth rules
// read are named here; the battle gives the others.

namespace game {

enum class BuffArrayType : int {
    KnightNormalAttackSpeed = 2,
    ArcherNormalAttackSpeed = 3,
    MagicianNormalAttackSpeed = 4,
    HealerNormalAttackSpeed = 5,
    KnightCriticalPercentUp = 10,
    ArcherCriticalPercentUp = 11,
    MagicianCriticalPercentUp = 12,
    HealerCriticalPercentUp = 13,
    KnightAddATK = 18,
    ArcherAddATK = 19,
    MagicianAddATK = 20,
    HealerAddATK = 21,
    KnightSuckbloodPercent = 22,
    KnightSkillMpReduceValue = 24,
    ArcherSkillMpReduceValue = 25,
    MagicianSkillMpReduceValue = 26,
    HealerSkillMpReduceValue = 27,
    KnightAddHP = 28,
    ArcherAddHP = 29,
    MagicianAddHP = 30,
    HealerAddHP = 31,
    PrinceCriticalPercentUp = 33,
};

}  // namespace game
