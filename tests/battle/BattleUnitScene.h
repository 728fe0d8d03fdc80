#pragma once
// Small battle tables and a battle kernel on a manual clock, so every number a
// battle test expects can be worked out by hand from these rows alone.
//
// Skills (all land at once, ArrowSpeed 0): 1 a single-target blow (Near),
// 2 a heal (WeekAlly), 3 an area blow (3 units within 2 of the landing point,
// the other side), 4 the chain shot, 11 the chain skill, 54 the life-steal heal.
// Heroes: 100 Knight, 101 Archer, 102 Magician, 103 Healer, 104 Prince.
// Monsters: 200 a Knight without a skill, 201 a boss with skill 1 as its fourth slot.
// Runes (effect, value): 1 MP capacity 30; 2 MP recovery 1.5; 3 revival 100;
// 4 critical defence 2; 5 MP drain 5; 6 life steal 20; 7 damage reduction 25.7;
// 8 ignore 100; 9 extra hits 1; 10 attack speed 25.

#include <memory>

#include "battle/BattleKernel.h"
#include "battle/BattleManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "stage/Stage.h"

namespace game::battletest {

class BattleUnitScene {
public:
    static constexpr int kKnight = 100, kArcher = 101, kMagician = 102, kHealer = 103, kPrince = 104;
    static constexpr int kMonster = 200, kBoss = 201;
    static constexpr int kBlow = 1, kHeal = 2, kArea = 3;
    enum Rune { MPCapacity30 = 1, MPRecovery15, Revival100, CriticalDefence2, MPDrain5, LifeSteal20, Reduce257,
                Ignore100, ExtraHit1, AttackSpeed25 };

    BattleUnitScene() : runtime(clock) {
        Main::ResetRegistry();
        Main::m_GameTableManager = &tables;
        Main::m_Stage = &stage;
        stage.m_CurStageTable = &stageRow;
        stageRow.m_Floor = 15;
        stageRow.m_iMonsterLevel = 1;
        for (int level = 1; level <= 20; ++level) {
            CharLevelTable row;
            row.m_iLevel = level;
            row.m_iMinExp = 100 * (level - 1);
            row.m_iNextLevelNeedExp = 100;
            tables.m_LVT.emplace_back(row);
        }
        AddSkill(0, 0, 0);
        AddSkill(kBlow, 0, 0);
        AddSkill(kHeal, 3, 0);
        AddSkill(kArea, 0, 3, 2);
        AddSkill(4, 0, 0);
        AddSkill(11, 0, 0);
        AddSkill(54, 3, 0);
        for (int army = 0; army <= 4; ++army) AddHero(kKnight + army, army, 0);
        AddHero(kMonster, 0, 1);
        AddHero(kBoss, 2, 1, kBlow);
        const std::pair<int, float> runes[] = {{0, 30}, {10, 1.5f}, {7, 100}, {12, 2}, {14, 5},
                                               {15, 20}, {18, 25.7f}, {19, 100}, {17, 1}, {11, 25}};
        for (int i = 0; i < 10; ++i) {
            RuneTable row;
            row.m_iIndex = i + 1;
            row.RuneEffects = runes[i].first;
            row.RuneEffectsValue = runes[i].second;
            tables.m_RNT.emplace_back(row);
        }
        for (int i = 0; i < 34; ++i) tables.m_BUF.emplace_back(BuffTable{});
        kernel = BattleKernel::Create(runtime);
        battle = kernel->m_BattleManager;
        runtime.Step();
    }
    ~BattleUnitScene() { Main::ResetRegistry(); }

    void AddSkill(int index, int search, int multiTarget, float range = 0) {
        SkillTable row;
        row.m_Index = index;
        row.m_SearchTargetType = search;
        row.m_AttackMultiple = 20;
        row.m_AttackCnt = 1;
        row.m_isMultiTarget = multiTarget;
        row.m_MultiTargetType = 1;
        row.m_MultiTargetRange = range;
        if (search == 3) row.m_MultiTargetType = 0;
        tables.m_SKT.emplace_back(row);
    }
    void AddHero(int index, int armyType, int isMonster, int skill = -1) {
        CharTable row;
        row.m_Index = index;
        row.m_ArmyType = armyType;
        row.m_isMonster = isMonster;
        const int attack = armyType == 3 && !isMonster ? kHeal : kBlow;
        row.m_SkillIndexs = {attack, attack, attack, skill};
        row.m_SkillArray.fill(isMonster ? -1 : attack);
        tables.m_CHT.emplace_back(row);
    }

    // A unit of that row at x, with the given health; the record lives as long as the scene.
    Heron* Unit(int row, bool isAlly, int group, float x, double hp = 1000, std::array<int, 5> runes = {-1, -1, -1, -1, -1}) {
        auto record = std::make_shared<CharInvenData>();
        record->m_CharIndex = row;
        record->pCHT = tables.Find_CHT_Table(row);
        record->m_RuneIndexes = runes;
        records.push_back(record);
        Heron* unit = battle->AddChar(record.get(), isAlly, group, 0, false);
        unit->SetLocalPosition(engine::Vector3{x, 0, 0});
        unit->m_CharStateValue.m_CurHP = hp;
        unit->m_CharStateValue.m_BuffDefaultHP = 1000;
        unit->m_CharStateValue.m_CurAttackRange = 6;
        unit->m_StunTime = 0;
        return unit;
    }

    const SkillTable* Skill(int index) { return tables.Find_SKT_Table(index); }

    engine::ManualClock clock;
    engine::Runtime runtime;
    GameTableManager tables;
    Stage stage;
    StageStateTable stageRow;
    BattleKernel* kernel = nullptr;
    BattleManager* battle = nullptr;
    std::vector<std::shared_ptr<CharInvenData>> records;
};

}  // namespace game::battletest
