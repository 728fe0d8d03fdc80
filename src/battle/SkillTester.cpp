/*
 * Fires one fixed test skill from the first master unit at the first target when the fire key goes
 * down. Start adds the units of both lists to the battle, and Update builds a bare attack record
 * and hands it to the arrow manager.
 */
#include "battle/SkillTester.h"

#include "battle/ArrowManager.h"
#include "battle/AttackData.h"
#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/GameTableManager.h"
#include "engine/Input.h"
#include "engine/Runtime.h"

namespace game {

void SkillTester::Start() {
    BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr) return;
    for (Heron* unit : m_TestMasterHeron)
        if (unit != nullptr) battle->m_UnitList.push_back(unit);
    for (Heron* unit : m_TestTargetHeron)
        if (unit != nullptr) battle->m_UnitList.push_back(unit);
}

void SkillTester::Update() {
    if (!runtime().input().GetKeyDown(kFireKey)) return;
    if (m_TestMasterHeron.empty() || m_TestTargetHeron.empty() || Main::m_ArrowManager == nullptr) return;
    GameTableManager* tables = Main::m_GameTableManager;
    AttackData attack;
    attack.m_MasterHeron = m_TestMasterHeron.front();
    attack.m_TargetHeron = m_TestTargetHeron.front();
    attack.m_pSKT = tables != nullptr ? tables->Find_SKT_Table(kTestSkillIndex) : nullptr;
    // The target may be null here; the attacker and the skill row may not.
    if (attack.m_MasterHeron == nullptr || attack.m_pSKT == nullptr) return;
    Main::m_ArrowManager->CreateArrow(attack);
}

}  // namespace game
