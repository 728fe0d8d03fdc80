/*
 * Computes the battle stats of a hero or monster record in two layers: default values, and current
 * values built on top of them. SetDefaultState leads into Compute, which settles the level, takes
 * the class defaults, applies the star, rank, stage and PvP rules in that order and ends in
 * ResetWith. ResetWith copies the defaults and adds buffs, options and runes; Reset reaches it
 * alone, so it can be repeated without stacking. Mode, site and buffs are read through Main at the
 * time of the call, so the same record can give different stats in another stage.
 */
#include "data/CharStateValue.h"

#include "battle/BattleManager.h"
#include "battle/BuffArrayType.h"
#include "battle/RuneBuffArrayType.h"
#include "core/Main.h"
#include "data/ArmyType.h"
#include "data/CellParsers.h"
#include "data/CharInvenData.h"
#include "data/CharacterManager.h"
#include "data/EquipBonusValues.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/SiteRows.h"
#include "data/StageRows.h"
#include "raids/AzitInfoWindow.h"
#include "raids/DefenseTownWindow.h"
#include "raids/RandomRaidInfoWindow.h"
#include "stage/InfinityDungeonWindow.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "stage/StageType.h"
#include "ui/CommonFuctions.h"
#include "union/UnionAzitInfoWindow.h"
#include "union/UnionRaidInfoWindow.h"

namespace game {

namespace {

// Class defaults of the four fighting classes (Knight, Archer, Magician, Healer).
constexpr float kClassRange[4] = {1, 4, 4, 2};
constexpr float kHeroInterval[4] = {0.5f, 2, 2, 5};
constexpr float kMonsterInterval[4] = {1, 1, 3, 3};
constexpr float kHeroMoveSpeed = 1.36f;
constexpr float kMonsterMoveSpeed = 0.8f;
constexpr float kPrinceMoveSpeed = 1.2f;
constexpr float kDefaultCritical = 10;
// The cost of every skill but a heal; used when the chosen skill has no row.
constexpr float kSkillNeedMPWithoutRow = 60;

// The class buffs that Reset adds, per fighting class.
constexpr BuffArrayType kClassAddATK[4] = {BuffArrayType::KnightAddATK, BuffArrayType::ArcherAddATK,
                                           BuffArrayType::MagicianAddATK, BuffArrayType::HealerAddATK};
constexpr BuffArrayType kClassAddHP[4] = {BuffArrayType::KnightAddHP, BuffArrayType::ArcherAddHP,
                                          BuffArrayType::MagicianAddHP, BuffArrayType::HealerAddHP};
constexpr BuffArrayType kClassCritical[4] = {
    BuffArrayType::KnightCriticalPercentUp, BuffArrayType::ArcherCriticalPercentUp,
    BuffArrayType::MagicianCriticalPercentUp, BuffArrayType::HealerCriticalPercentUp};

// Guards the indexes into the four-entry class arrays; Prince is 4 and would read past their end.
bool isFightingClass(int armyType) { return armyType >= 0 && armyType <= 3; }

// Puts the record's experience back however the computation ends.
class ExpRestorer {
public:
    // The experience is saved at construction, so this object has to exist before the record is
    // changed. When inactive it leaves whatever the computation wrote.
    ExpRestorer(CharInvenData& record, bool active) : m_record(record), m_saved(record.m_CurExp), m_active(active) {}
    ~ExpRestorer() {
        if (m_active) m_record.m_CurExp = m_saved;
    }
    // A copy would write the saved experience back a second time, at the end of its own scope.
    ExpRestorer(const ExpRestorer&) = delete;
    ExpRestorer& operator=(const ExpRestorer&) = delete;

private:
    CharInvenData& m_record;
    int m_saved;
    bool m_active;
};

// Without a stage the mode counts as Normal.
StageType CurrentMode() { return Main::m_Stage ? Main::m_Stage->m_StageType : StageType::Normal; }

const StageStateTable& CurrentStageRow() { return Stage::GetCurStageTable(); }

// The modes in which an end boss takes its HP from the stage start info. Raid and InfinityDungeon
// are not among them.
bool isSiteBossMode(StageType mode) {
    switch (mode) {
        case StageType::Azit:
        case StageType::TestAzit:
        case StageType::UnionBattle:
        case StageType::TestUnionBattle:
        case StageType::UnionRaid:
        case StageType::TestUnionRaid:
        case StageType::RandomRaid:
            return true;
        default:
            return false;
    }
}

// Without a battle manager a buff counts as 0 and adds nothing.
float BuffState(BuffArrayType kind, bool isAlly, int group) {
    return Main::m_BattleManager ? Main::m_BattleManager->GetBuffStateValue(kind, isAlly, group) : 0.0f;
}

}  // namespace

// Builds the bonuses for this one call; a caller that already holds them can use the other
// overload. Without a record only the side, the group and the boss flag are set, and the stats
// keep their former values.
void CharStateValue::SetDefaultState(CharInvenData* _pCharInvenData, bool _isAlly, int _Group, bool _isEndLine,
                                     bool _isMaxLevel) {
    if (!_pCharInvenData) {
        m_isAlly = _isAlly;
        m_Group = _Group;
        m_isEndLineBoss = false;
        m_pCharInvenData = nullptr;
        return;
    }
    // These are the bonuses of the ally side, group 0, whichever side the unit itself is on,
    // because ApplyRankBonus grades the options with them.
    EquipBonusValues playerGroup(*_pCharInvenData, true, 0);
    SetDefaultState(_pCharInvenData, _isAlly, _Group, _isEndLine, _isMaxLevel, playerGroup);
}

void CharStateValue::SetDefaultState(CharInvenData* _pCharInvenData, bool _isAlly, int _Group, bool _isEndLine,
                                     bool _isMaxLevel, EquipBonusValues& playerGroupBonuses) {
    m_isAlly = _isAlly;
    m_Group = _Group;
    // SetMonsterLevel only sets this flag to true, so without clearing it here a reused object
    // would stay a boss.
    m_isEndLineBoss = false;
    // The record is kept by pointer and read again by Reset, so it has to outlive those calls.
    m_pCharInvenData = _pCharInvenData;
    if (_pCharInvenData) Compute(*_pCharInvenData, _isEndLine, _isMaxLevel, playerGroupBonuses);
}

// The order of the steps decides the result. Stars scale the class and level values, the rank
// bonus is added flat afterwards and so is not scaled by stars, and the stage and PvP factors then
// multiply the sum.
void CharStateValue::Compute(CharInvenData& record, bool isEndLine, bool isMaxLevel,
                             EquipBonusValues& playerGroupBonuses) {
    ExpRestorer restoreExp(record, isMaxLevel);
    // This matters for heroes. For a monster SetMonsterLevel replaces the value again when the
    // level has a row.
    if (isMaxLevel) record.m_CurExp = kMaxLevelExp;

    const CharTable* row = record.pCHT;
    const bool isMonster = row && row->m_isMonster == 1;
    // Has to run before the level row is looked up, because it rewrites the experience that the
    // lookup uses.
    if (isMonster) SetMonsterLevel(isEndLine);
    // The level row of the (possibly replaced) experience, found once for the
    // level, the level attack and the level HP.
    const CharLevelTable* levelRow = CharacterManager::GetLVT(record.m_CurExp);
    // A monster already has its level from the site. A hero whose experience finds no level row
    // counts as level 1.
    if (!isMonster) m_SettingCharLevel = levelRow ? levelRow->m_iLevel : 1;

    SetClassDefaults(levelRow);
    if (row && !isMonster) {
        // A slot outside m_SkillArray leaves the skill null and so ends in the fallback cost of
        // 60.
        const int skillSlot = record.m_SkillIndexi;
        const SkillTable* skill = nullptr;
        if (skillSlot >= 0 && skillSlot < static_cast<int>(row->m_SkillArray.size()))
            skill = Main::m_GameTableManager->Find_SKT_Table(row->m_SkillArray[skillSlot]);
        // A chosen skill without a row costs what every skill but a heal costs.
        m_fSkillNeedMP = skill && Main::m_BattleManager
                             ? Main::m_BattleManager->GetSkillNeedMP(static_cast<ArmyType>(row->m_ArmyType), *skill)
                             : kSkillNeedMPWithoutRow;
        ApplyStarGrade();
        ApplyRankBonus(playerGroupBonuses);
    }
    ApplyStageRules();
    ApplyPvPRules();
    // The passed bonuses are reused only when they belong to this unit's side and group. Otherwise
    // the options would be computed with another group's values, so a set for the own group is
    // built.
    if (playerGroupBonuses.isFor(m_isAlly, m_Group)) {
        ResetWith(&playerGroupBonuses);
    } else {
        EquipBonusValues ownGroup(record, m_isAlly, m_Group);
        ResetWith(&ownGroup);
    }
}

// The stage row gives the fallback level. A site mode replaces it only when its window exists and,
// except in InfinityDungeon, has a current row.
int CharStateValue::SiteMonsterLevel() const {
    const StageType mode = CurrentMode();
    int level = CurrentStageRow().m_iMonsterLevel;
    if (mode == StageType::Raid && Main::m_DefenseTownWindow && Main::m_DefenseTownWindow->m_CurRaidBossTable)
        level = Main::m_DefenseTownWindow->m_CurRaidBossTable->m_BossLevel;
    switch (mode) {
        case StageType::Azit:
        case StageType::TestAzit:
            if (Main::m_AzitInfoWindow && Main::m_AzitInfoWindow->m_pCurAZT)
                level = Main::m_AzitInfoWindow->m_pCurAZT->m_AzitMonsterLevel;
            break;
        case StageType::UnionBattle:
        case StageType::TestUnionBattle:
            if (Main::m_UnionAzitInfoWindow && Main::m_UnionAzitInfoWindow->m_pCurUAZ)
                level = Main::m_UnionAzitInfoWindow->m_pCurUAZ->m_UnionAzitMonsterLevel;
            break;
        case StageType::UnionRaid:
        case StageType::TestUnionRaid:
            if (Main::m_UnionRaidInfoWindow && Main::m_UnionRaidInfoWindow->m_pCurURT)
                level = Main::m_UnionRaidInfoWindow->m_pCurURT->m_UnionRaidMonsterLevel;
            break;
        case StageType::RandomRaid:
            if (Main::m_RandomRaidInfoWindow && Main::m_RandomRaidInfoWindow->m_pCurRRD)
                level = Main::m_RandomRaidInfoWindow->m_pCurRRD->m_RandomRaidMonsterLevel;
            break;
        case StageType::InfinityDungeon:
            if (Main::m_InfinityDungeonWindow)
                level = Main::m_InfinityDungeonWindow->m_InfinityDungeonBossData.m_iLastKillBossLevel;
            break;
        default:
            break;
    }
    return level;
}

// With a site level of 30, a monster whose fourth skill entry is -1 gets 30, one with a fourth
// skill gets 31, and the same one at the end of the line gets 32 and becomes the end boss.
void CharStateValue::SetMonsterLevel(bool isEndLine) {
    CharInvenData& record = *m_pCharInvenData;
    const CharTable& row = *record.pCHT;
    const int siteLevel = SiteMonsterLevel();
    m_SettingCharLevel = siteLevel;
    if (row.m_SkillIndexs[3] != -1) {
        // Reached only with a fourth skill, so isEndLine alone does not make a boss.
        if (isEndLine) {
            m_isEndLineBoss = true;
            // On the tutorial floor the boss level is fixed at 50, whatever the site level.
            m_SettingCharLevel = CurrentStageRow().m_Floor == kTutorialFloor
                                     ? 50
                                     : CellParsers::ClampToInt(static_cast<std::int64_t>(siteLevel) + 2);
        } else {
            m_SettingCharLevel = CellParsers::ClampToInt(static_cast<std::int64_t>(siteLevel) + 1);
        }
    }
    // A mine index replaces the level found above, the boss steps included: a default level of 20
    // and an added level of 5 give 20 + 5 + 10 = 35. The boss flag stays as it was set.
    if (CurrentMode() == StageType::Normal && Main::m_Stage && Main::m_Stage->m_isMineUpdateStageIndex != -1) {
        if (const MineTable* mine = Main::m_GameTableManager->Find_MIE_Table(Main::m_Stage->m_isMineUpdateStageIndex))
            m_SettingCharLevel = CellParsers::ClampToInt(static_cast<std::int64_t>(mine->m_iDefaultLevel) +
                                                         mine->m_iAddLevel + 10);
    }
    // Moves the record to this level's experience so that Compute finds the matching attack and
    // HP. The value stays in the record afterwards unless isMaxLevel was given. A level without a
    // row leaves the experience unchanged.
    if (const CharLevelTable* level = Main::m_GameTableManager->Find_LVT_Table(m_SettingCharLevel))
        record.m_CurExp =
            CellParsers::ClampToInt(static_cast<std::int64_t>(level->m_iMinExp) + level->m_iNextLevelNeedExp);
}

// Without a hero row, or with a class outside 0 to 4, the defaults keep their former values.
void CharStateValue::SetClassDefaults(const CharLevelTable* levelRow) {
    const CharTable* row = m_pCharInvenData->pCHT;
    if (!row) return;
    const int armyType = row->m_ArmyType;
    if (isFightingClass(armyType)) {
        const bool isMonster = row->m_isMonster == 1;
        m_DefaultAttackRange = kClassRange[armyType];
        m_DefaultAttackInterval = kHeroInterval[armyType];
        m_DefaultNormalAttackStr = CharacterManager::LevelAttackStr(levelRow);
        m_DefaultHP = CharacterManager::LevelHP(levelRow, isMonster);
        m_DefaultMoveSpeed = kHeroMoveSpeed;
        m_DefaultCriticalPercent = kDefaultCritical;
        // What changes for monsters is the interval and the move speed: a Magician goes from 2 to
        // 3 and from 1.36 to 0.8.
        if (isMonster) {
            m_DefaultAttackInterval = kMonsterInterval[armyType];
            m_DefaultNormalAttackStr = CharacterManager::LevelAttackStr(levelRow);
            m_DefaultHP = CharacterManager::LevelHP(levelRow, isMonster);
            m_DefaultAttackRange = kClassRange[armyType];
            m_DefaultMoveSpeed = kMonsterMoveSpeed;
        }
    } else if (armyType == static_cast<int>(ArmyType::Prince)) {
        m_DefaultAttackRange = 1;
        m_DefaultAttackInterval = 0.5f;
        // A side without an owned dress fights on its prince levels alone.
        int dressATK = 0;
        int dressHP = 0;
        if (const MaterialMixTable* dress = Main::m_GameTableManager->Find_PartMaxMIX_Table(
                m_isAlly, m_Group, static_cast<int>(ArmyType::Prince), 0)) {
            dressATK = dress->m_ATK;
            dressHP = dress->m_HP;
        }
        int princeATKLevel = 0;
        int princeHPLevel = 0;
        // A negative slot means the side has no prince levels to read, and both stay 0.
        const int slot = BattleManager::GetGroupSlot(m_isAlly, m_Group);
        if (Main::m_BattleManager && slot >= 0) {
            princeATKLevel = Main::m_BattleManager->m_PrinceATKLevel[slot];
            princeHPLevel = Main::m_BattleManager->m_PrinceHPLevel[slot];
        }
        // A dress attack of 250 and prince attack level 3 give 250 + 300 = 550. HP is built the
        // same way.
        m_DefaultNormalAttackStr = static_cast<float>(dressATK) + static_cast<float>(100 * princeATKLevel);
        m_DefaultHP = static_cast<double>(dressHP) + static_cast<double>(100 * princeHPLevel);
        m_DefaultMoveSpeed = kPrinceMoveSpeed;
        m_DefaultCriticalPercent = kDefaultCritical;
    }
}

// Each star adds 50 percent of the level value: an attack of 200 at grade 3 becomes 200 + 2 * 150
// = 500. The factor is multiplied in 64 bits so that an extreme grade cannot overflow.
void CharStateValue::ApplyStarGrade() {
    const int grade = m_pCharInvenData->m_CurGrade;
    const float factor = static_cast<float>(static_cast<std::int64_t>(grade) * 50);
    m_DefaultNormalAttackStr = m_DefaultNormalAttackStr + (m_DefaultNormalAttackStr / 100) * factor;
    m_DefaultHP = m_DefaultHP + (m_DefaultHP / 100) * static_cast<double>(factor);
}

// An option grade of 6 unlocks the first rank bonus and 7 or more unlocks both. Index 1 adds to
// attack, 2 adds to HP, and other indexes add nothing.
void CharStateValue::ApplyRankBonus(EquipBonusValues& playerGroupBonuses) {
    const CharTable& row = *m_pCharInvenData->pCHT;
    const int optionGrade = CharacterManager::GetBuffGrade(*m_pCharInvenData, playerGroupBonuses);
    for (int k = 0; k < 2; ++k) {
        if (optionGrade < 6 + k) continue;
        if (row.m_RankBuffIndex[k] == 1)
            m_DefaultNormalAttackStr += static_cast<float>(row.m_RankBuffValue[k]);
        else if (row.m_RankBuffIndex[k] == 2)
            m_DefaultHP += static_cast<double>(row.m_RankBuffValue[k]);
    }
}

void CharStateValue::ApplyStageRules() {
    const CharTable* row = m_pCharInvenData->pCHT;
    const StageType mode = CurrentMode();
    // The tutorial floor has its own factors and returns early, so none of the rules below apply
    // there.
    if (CurrentStageRow().m_Floor == kTutorialFloor) {
        if (m_isEndLineBoss) {
            m_DefaultNormalAttackStr *= 12;
            m_DefaultHP *= 1000;
        }
        return;
    }
    if (row && row->m_isMonster == 1) {
        if (m_isEndLineBoss) {
            m_DefaultAttackInterval = 1;
            m_DefaultAttackRange *= 1.2f;
            // Only the end boss gains HP here: twice up to level 10, five times from level 11.
            // Other monsters are halved below.
            m_DefaultHP *= m_SettingCharLevel <= 10 ? 2 : 5;
        } else {
            m_DefaultHP *= 0.5;
        }
        // Multiplies on top of the factor above: a level 40 raid boss ends at 5 * 12 = 60 times
        // its HP, a DayDungeon boss at 5 * 8 = 40 times.
        if (mode == StageType::Raid && m_isEndLineBoss) m_DefaultHP *= 12;
        if (mode == StageType::DayDungeon && m_isEndLineBoss) m_DefaultHP *= 8;
    }
    // Comes last because it assigns instead of multiplying; the HP from the start info replaces
    // the factors above.
    if (m_isEndLineBoss && isSiteBossMode(mode) && Main::m_BattleManager)
        m_DefaultHP = static_cast<double>(Main::m_BattleManager->GetClientStageStartInfo().m_RaidBossMaxHP);
}

// Makes heroes last longer against each other: 1000 HP becomes 10000, or 3000 for a Prince. It
// changes the default, so a later Reset keeps the factor.
void CharStateValue::ApplyPvPRules() {
    const CharTable* row = m_pCharInvenData->pCHT;
    const StageType mode = CurrentMode();
    if (!row || row->m_isMonster == 1) return;
    if (mode != StageType::PVP && mode != StageType::LogBridge) return;
    m_DefaultHP *= row->m_ArmyType == static_cast<int>(ArmyType::Prince) ? 3 : 10;
}

// Rebuilds the current values from the stored defaults with freshly built group bonuses. Level,
// star and stage rules are not computed again. Without a record the current values are the bare
// defaults.
void CharStateValue::Reset() {
    if (m_pCharInvenData) {
        EquipBonusValues ownGroup(*m_pCharInvenData, m_isAlly, m_Group);
        ResetWith(&ownGroup);
    } else {
        ResetWith(nullptr);
    }
}

void CharStateValue::ResetWith(EquipBonusValues* ownGroupBonuses) {
    // The tenfold raid range goes into the current value only, so repeated resets do not multiply
    // it again: an Archer's 4 becomes 40 each time.
    m_CurAttackRange = Stage::isRaidType() ? m_DefaultAttackRange * 10 : m_DefaultAttackRange;
    m_CurAttackInterval = m_DefaultAttackInterval;
    m_CurNormalAttackStr = m_DefaultNormalAttackStr;
    m_CurCriticalPercent = m_DefaultCriticalPercent;
    m_CurMoveSpeed = m_DefaultMoveSpeed;
    m_CurHP = m_DefaultHP;
    // The per-stage counters start from 0 again with every reset.
    m_OneStageNorAttackDamage = 0;
    m_OneStageSkillAttackDamage = 0;
    m_OneStageAddMP = 0;
    m_OneStageUseMP = 0;
    if (m_pCharInvenData && m_pCharInvenData->pCHT && ownGroupBonuses) {
        AddClassBuffs();
        AddEquipOptions(*ownGroupBonuses);
        AddRunes();
    }
    // Taken after the additions so that it includes class buffs, options and runes.
    m_BuffDefaultHP = m_CurHP;
}

// Attack and critical are assigned from the defaults and not added to the current values, so this
// has to run before the options and runes, whose share it would otherwise wipe out.
void CharStateValue::AddClassBuffs() {
    const int armyType = m_pCharInvenData->pCHT->m_ArmyType;
    if (isFightingClass(armyType)) {
        m_CurNormalAttackStr = m_DefaultNormalAttackStr + BuffState(kClassAddATK[armyType], m_isAlly, m_Group);
        m_CurHP = m_CurHP + static_cast<double>(BuffState(kClassAddHP[armyType], m_isAlly, m_Group));
        m_CurCriticalPercent = m_DefaultCriticalPercent + BuffState(kClassCritical[armyType], m_isAlly, m_Group);
    } else if (armyType == static_cast<int>(ArmyType::Prince)) {
        // A Prince gets a critical buff here, but no attack or HP buff.
        m_CurCriticalPercent =
            m_DefaultCriticalPercent + BuffState(BuffArrayType::PrinceCriticalPercentUp, m_isAlly, m_Group);
    }
}

// Each slot adds its bonus plus its stat points, scaled by the artifact percentage: a bonus of 40
// with 10 points at 150 gives 50 * 1.5 = 75.
void CharStateValue::AddEquipOptions(EquipBonusValues& bonuses) {
    const CharInvenData& record = *m_pCharInvenData;
    const int armyType = record.pCHT->m_ArmyType;
    for (int slot = 0; slot < CharInvenData::kOptionSlots; ++slot) {
        const int buffIndex = CommonFuctions::GetArmyTypeBuffIndex(armyType, slot);
        if (buffIndex == -1) continue;
        const int value = record.m_BuffValue[slot];
        // An option value of 0 skips the whole slot, so its stat points add nothing either.
        if (value == 0) continue;
        const float multiple =
            Main::m_BattleManager ? Main::m_BattleManager->GetEquipArtifactValue(m_isAlly, m_Group, buffIndex) : 0.0f;
        // Summed in 64 bits so that two large values cannot overflow an int.
        const auto total = static_cast<float>(static_cast<std::int64_t>(bonuses[slot]) + record.m_EquipState[slot]);
        const float added = total * (multiple / 100);
        // The option kind picks the stat that grows. Kinds outside these ranges change nothing
        // here.
        if ((buffIndex >= 10 && buffIndex <= 13) || buffIndex == 33)
            m_CurCriticalPercent += added;
        else if (buffIndex >= 18 && buffIndex <= 21)
            m_CurNormalAttackStr += added;
        else if (buffIndex >= 28 && buffIndex <= 31)
            m_CurHP += static_cast<double>(added);
    }
}

// Rune values are added flat, without the artifact percentage. A slot whose index has no row is
// skipped, and the same rune in two slots counts twice.
void CharStateValue::AddRunes() {
    for (int rune : m_pCharInvenData->m_RuneIndexes) {
        const RuneTable* row = Main::m_GameTableManager->Find_RNT_Table(rune);
        if (!row) continue;
        switch (static_cast<RuneBuffArrayType>(row->RuneEffects)) {
            case RuneBuffArrayType::CriticalPercentUp:
                m_CurCriticalPercent += row->RuneEffectsValue;
                break;
            case RuneBuffArrayType::AddATK:
                m_CurNormalAttackStr += row->RuneEffectsValue;
                break;
            case RuneBuffArrayType::AddHP:
                m_CurHP += static_cast<double>(row->RuneEffectsValue);
                break;
            // Other rune effects do not change these stats.
            default:
                break;
        }
    }
}

}  // namespace game
