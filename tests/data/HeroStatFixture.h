#pragma once
// Small hero tables for the growth and stat rules, and the hub registry pointed
// at free-standing components (no scene), so every number a test expects can
// be worked out by hand from these rows alone.
//
// Level table: level L (1..20) starts at 100 * (L - 1) experience and needs
// 100 more; levels 50, 60 and 70 start at 10000, 20000 and 30000 (next 1000).
// Skills: 1 targets the nearest enemy (MP 60), 3 the weakest ally (MP 30).
// Heroes: 100 Knight, 101 Archer, 102 Magician, 103 Healer (all with skill 1
// but the Healer with skill 3; Knight rank bonuses: attack +100 at option grade
// 6, HP +500 at 7), 104 Prince.  Monsters: 200 a Knight without boss skill,
// 201 a Magician boss (fourth skill 5).
// Equipment: 900 the Prince's base dress (attack 300, HP 2000, owned by ally
// group 0), 901 the Knight's base slot-3 equipment (not owned until a test says).
// Runes: 1 critical +7.5, 2 attack +10, 3 HP +100, 4 life steal +20, 5 MP
// reduction 8, 6 attack speed +25.

#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/SiteRows.h"
#include "raids/AzitInfoWindow.h"
#include "raids/DefenseTownWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/Stage.h"

namespace game::herotest {

inline CharTable HeroRow(int index, int armyType, int skill = 1) {
    CharTable row;
    row.m_Index = index;
    row.m_ArmyType = armyType;
    row.m_SkillIndexs = {skill, skill, skill, -1};
    row.m_SkillArray.fill(skill);
    return row;
}

class HeroStatFixture : public ::testing::Test {
public:
    static constexpr int kKnight = 100, kArcher = 101, kMagician = 102, kHealer = 103, kPrince = 104;
    static constexpr int kMonsterKnight = 200, kMonsterBoss = 201;
    static constexpr int kKnightRankAttack = 100, kKnightRankHP = 500;
    static constexpr int kPrinceDress = 900, kKnightSlot3Equipment = 901;

    HeroStatFixture() {
        Main::ResetRegistry();
        Main::m_GameTableManager = &tables;
        Main::m_BattleManager = &battle;
        Main::m_Stage = &stage;
        Main::m_DefenseTownWindow = &raidWindow;
        Main::m_AzitInfoWindow = &azitWindow;
        Main::m_InfinityDungeonWindow = &infinityWindow;
        stage.m_CurStageTable = &stageRow;
        stageRow.m_Floor = 15;
        stageRow.m_iMonsterLevel = 1;

        for (int level = 1; level <= 20; ++level) AddLevel(level, 100 * (level - 1), 100);
        AddLevel(50, 10000, 1000);
        AddLevel(60, 20000, 1000);
        AddLevel(70, 30000, 1000);

        AddSkill(1, 0);
        AddSkill(3, 3);

        CharTable knight = HeroRow(kKnight, 0);
        knight.m_RankBuffIndex = {1, 2};
        knight.m_RankBuffValue = {kKnightRankAttack, kKnightRankHP};
        tables.m_CHT.emplace_back(knight);
        tables.m_CHT.emplace_back(HeroRow(kArcher, 1));
        tables.m_CHT.emplace_back(HeroRow(kMagician, 2));
        tables.m_CHT.emplace_back(HeroRow(kHealer, 3, 3));
        tables.m_CHT.emplace_back(HeroRow(kPrince, 4));
        CharTable monster = HeroRow(kMonsterKnight, 0);
        monster.m_isMonster = 1;
        tables.m_CHT.emplace_back(monster);
        CharTable boss = HeroRow(kMonsterBoss, 2);
        boss.m_isMonster = 1;
        boss.m_SkillIndexs[3] = 5;
        tables.m_CHT.emplace_back(boss);

        MaterialMixTable dress;
        dress.m_iIndex = kPrinceDress;
        dress.m_iResultType = 5;
        dress.m_Armor_Pos = 40;
        dress.m_Armor_Pos_Offset = 1;
        dress.m_ArrayIndex = 1;
        dress.m_ATK = 300;
        dress.m_HP = 2000;
        dress.m_isHave[0] = 1;
        tables.m_MIX.emplace_back(dress);
        MaterialMixTable knightGear;
        knightGear.m_iIndex = kKnightSlot3Equipment;
        knightGear.m_iResultType = 4;
        knightGear.m_Armor_Pos = 3;
        knightGear.m_Armor_Pos_Offset = 1;
        knightGear.m_ArrayIndex = 1;
        tables.m_MIX.emplace_back(knightGear);

        AddRune(1, 2, 7.5f);
        AddRune(2, 6, 10);
        AddRune(3, 8, 100);
        AddRune(4, 15, 20);
        AddRune(5, 21, 8);
        AddRune(6, 11, 25);
    }
    ~HeroStatFixture() override { Main::ResetRegistry(); }

    void AddLevel(int level, int minExp, int nextNeed) {
        CharLevelTable row;
        row.m_iLevel = level;
        row.m_iMinExp = minExp;
        row.m_iNextLevelNeedExp = nextNeed;
        tables.m_LVT.emplace_back(row);
    }
    void AddSkill(int index, int searchTargetType) {
        SkillTable row;
        row.m_Index = index;
        row.m_SearchTargetType = searchTargetType;
        row.m_AttackMultiple = 20;  // what the skill loader sets on every row
        row.m_AttackCnt = 1;
        tables.m_SKT.emplace_back(row);
    }
    void AddRune(int index, int effect, float value) {
        RuneTable row;
        row.m_iIndex = index;
        row.RuneEffects = effect;
        row.RuneEffectsValue = value;
        tables.m_RNT.emplace_back(row);
    }

    // A hero record linked to its row.
    CharInvenData Hero(int heroIndex, int exp = 0, int grade = 0) {
        CharInvenData record;
        record.m_CharIndex = heroIndex;
        record.m_UniqueIndex = heroIndex * 10;
        record.m_CurExp = exp;
        record.m_CurGrade = grade;
        record.pCHT = tables.Find_CHT_Table(heroIndex);
        return record;
    }

    // The player's group (ally 0) or an enemy group's buff state.
    void SetBuff(BuffArrayType kind, float value, bool isAlly = true, int group = 0) {
        auto& values = battle.m_CharBuffState[BattleManager::GetGroupSlot(isAlly, group)].m_fMultiple;
        const auto index = static_cast<std::size_t>(kind);
        if (values.size() <= index) values.resize(index + 1, 0.0f);
        values[index] = value;
    }
    void SetEquipMultiple(int buffIndex, float percent) {
        auto& values = battle.m_CharBuffState[0].m_fEquipMultiple;
        if (values.size() <= static_cast<std::size_t>(buffIndex)) values.resize(buffIndex + 1, 0.0f);
        values[buffIndex] = percent;
    }
    MaterialMixTable& Equipment(int index) { return *tables.Find_MIX_Table(index); }

    GameTableManager tables;
    BattleManager battle;
    Stage stage;
    StageStateTable stageRow;
    DefenseTownWindow raidWindow;
    AzitInfoWindow azitWindow;
    InfinityDungeonWindow infinityWindow;
    RaidBossTable raidBoss;
    AzitTable azitSite;
};

}  // namespace game::herotest
