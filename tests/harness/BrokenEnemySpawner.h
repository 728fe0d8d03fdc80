#pragma once
// Test support: a broken mode whose enemies spawn dead or frail.  Added to
// the scene, it breaks every enemy unit of the battle as soon as the unit is
// in use:
//   Dead   fells it through the unit's own death (its HP set to 0, then
//          applied with no damage), so the battle is won with no hit at all;
//   Frail  leaves it standing with 1 HP, so the first hit fells it.

#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "engine/Component.h"

namespace harness {

enum class EnemyBreak { Dead, Frail };

inline const char* EnemyBreakName(EnemyBreak how) { return how == EnemyBreak::Dead ? "Dead" : "Frail"; }

class BrokenEnemySpawner : public engine::Component {
public:
    void Update() override {
        game::BattleManager* battle = game::Main::m_BattleManager;
        if (battle == nullptr) return;
        for (game::Heron* unit : battle->m_UnitList) {
            if (unit == nullptr || !unit->m_isUse || unit->m_isAlly || unit->isDie()) continue;
            double& hp = unit->m_CharStateValue.m_CurHP;
            if (how == EnemyBreak::Dead) {
                hp = 0;
                unit->AddHP(0, 0);
            } else if (hp > 1) {
                hp = 1;
            } else {
                continue;
            }
            ++broken;
        }
    }
    EnemyBreak how = EnemyBreak::Dead;
    int broken = 0;
};

}  // namespace harness
