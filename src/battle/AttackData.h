#pragma once
// The record of one attack: made when the attack starts (Heron::CreateAttackData),
// carried by its projectile and applied to every unit it hits.  The projectile
// pool keeps one record per projectile, so firing allocates nothing.

#include <cstdint>

#include "battle/BattleEnums.h"

namespace game {

class Heron;
struct SkillTable;

class AttackData {
public:
    AttackType m_AttackType = AttackType::Normal;
    bool m_isSkill = false;
    int m_isCritical = 0;      // critical rolls won: 0, 1 or 2
    float m_fAttackStr = 0;    // strength of one hit, damage or heal
    Heron* m_MasterHeron = nullptr;
    Heron* m_TargetHeron = nullptr;
    std::int32_t m_TotalDamage = 0;
    const SkillTable* m_pSKT = nullptr;
};

}  // namespace game
