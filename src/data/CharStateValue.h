#pragma once
// The combat stat block of one battle unit (a hero of any player, the Prince or a
// monster): default values from the class, level, grade, option grade, battle
// mode and boss rules, and current values that add the group's buffs, the
// equipment options with stat points, and the runes.  Attack, critical, range,
// interval and speed are single-precision reals; HP is a double.

#include <cstdint>

namespace game {

class CharInvenData;
class EquipBonusValues;
struct CharLevelTable;

class CharStateValue {
public:
    // The experience at which the maximum-level variant is computed.
    static constexpr int kMaxLevelExp = 503307;
    static constexpr int kTutorialFloor = 10000;

    CharStateValue() = default;

    // Computes every default value, then calls Reset.  The record is left as it
    // was, except that a monster's record takes the experience of its battle level.
    // A record without a hero row gives a block of zeros.
    void SetDefaultState(CharInvenData* _pCharInvenData, bool _isAlly, int _Group, bool _isEndLine,
                         bool _isMaxLevel);
    // The same with the slot bonus values of the player's group (ally group 0)
    // already at hand, which the battle point shares with its stat block.
    void SetDefaultState(CharInvenData* _pCharInvenData, bool _isAlly, int _Group, bool _isEndLine,
                         bool _isMaxLevel, EquipBonusValues& playerGroupBonuses);
    // Recomputes every current value from the defaults, the side and the group.
    void Reset();

    float m_CurAttackRange = 0;
    float m_DefaultAttackRange = 0;
    float m_CurAttackInterval = 0;
    float m_DefaultAttackInterval = 0;
    float m_CurNormalAttackStr = 0;
    float m_DefaultNormalAttackStr = 0;
    float m_CurCriticalPercent = 0;
    float m_DefaultCriticalPercent = 0;
    double m_CurHP = 0;
    double m_BuffDefaultHP = 0;
    double m_DefaultHP = 0;
    float m_CurMoveSpeed = 0;
    float m_DefaultMoveSpeed = 0;
    std::int32_t m_OneStageNorAttackDamage = 0;
    std::int32_t m_OneStageSkillAttackDamage = 0;
    float m_OneStageAddMP = 0;
    float m_OneStageUseMP = 0;
    CharInvenData* m_pCharInvenData = nullptr;  // not owned
    bool m_isEndLineBoss = false;
    std::int32_t m_SettingCharLevel = 0;
    float m_fSkillNeedMP = 0;
    bool m_isAlly = false;
    std::int32_t m_Group = 0;
    float m_fBossAttackMultiple = 0;
    float m_fBossHPMultiple = 0;
    float m_fBossSkillCoolTime = 0;
    float m_fBossNormalAttackKnockBackDistance = 0;
    bool m_bBossSuckBloodAble = false;
    bool m_bBossSkillCancelAble = false;

private:
    void Compute(CharInvenData& record, bool isEndLine, bool isMaxLevel, EquipBonusValues& playerGroupBonuses);
    int SiteMonsterLevel() const;
    void SetMonsterLevel(bool isEndLine);
    void SetClassDefaults(const CharLevelTable* levelRow);
    void ApplyStarGrade();
    void ApplyRankBonus(EquipBonusValues& playerGroupBonuses);
    void ApplyStageRules();
    void ApplyPvPRules();
    void AddClassBuffs();
    void AddEquipOptions(EquipBonusValues& bonuses);
    void AddRunes();
    void ResetWith(EquipBonusValues* ownGroupBonuses);
};

}  // namespace game
