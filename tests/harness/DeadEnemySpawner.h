#pragma once
// Test support: a broken mode whose enemies spawn dead.  Added to the scene,
// it fells every enemy unit of the battle as soon as the unit is in use,
// through the unit's own death (its HP set to 0, then applied with no
// damage), so the battle is won with nothing dealt to the enemies.

#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "engine/Component.h"

namespace harness {

class DeadEnemySpawner : public engine::Component {
public:
    void Update() override {
        game::BattleManager* battle = game::Main::m_BattleManager;
        if (battle == nullptr) return;
        for (game::Heron* unit : battle->m_UnitList) {
            if (unit == nullptr || !unit->m_isUse || unit->m_isAlly || unit->isDie()) continue;
            unit->m_CharStateValue.m_CurHP = 0;
            unit->AddHP(0, 0);
            ++felled;
        }
    }
    int felled = 0;
};

}  // namespace harness
