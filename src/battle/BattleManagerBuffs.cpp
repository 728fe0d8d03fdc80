// Buff state access of BattleManager: the 30 group states, the owned-equipment
// bonus, god mode, the damage multiplier and the attack-speed multipliers.

#include "battle/BattleManager.h"
#include "battle/BattleStageRules.h"
#include "battle/Heron.h"
#include "battle/RuneBuffArrayType.h"
#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "ui/CommonFuctions.h"

namespace game {

namespace {

constexpr int kWeakAllySearch = static_cast<int>(SearchTargetType::WeekAlly);
// The classes numbered 0 to 3 find their buff index by adding their number to this one, so the
// attack-speed entries must stay consecutive and in class order.
constexpr int kFirstAttackSpeedKind = static_cast<int>(BuffArrayType::KnightNormalAttackSpeed);
constexpr int kLastAttackSpeedKind = static_cast<int>(BuffArrayType::HealerNormalAttackSpeed);

// The attack-speed buff index of a class; -1 for none.
int AttackSpeedKind(ArmyType armyType) {
    // These are the same five indexes that the princess attack-speed skill raises, so a change
    // here must be matched in kAttackSpeedEntries or the skill stops affecting that class.
    switch (armyType) {
        case ArmyType::Knight: return 2;
        case ArmyType::Archer: return 3;
        case ArmyType::Magician: return 4;
        case ArmyType::Healer: return 5;
        case ArmyType::Prince: return 32;
    }
    return -1;
}

// Adds up the values of the runes that carry the given effect. A rune index without a table row
// adds nothing, and the same rune in two slots counts twice.
float RuneEffectSum(const std::array<int, 5>& runes, int effect) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return 0;
    float sum = 0;
    for (int rune : runes) {
        const RuneTable* row = tables->Find_RNT_Table(rune);
        if (row && row->RuneEffects == effect) sum += row->RuneEffectsValue;
    }
    return sum;
}

}  // namespace

void BattleManager::SetArtifactState(bool _isAlly, int _Group, const std::string& _strState) {
    if (ArtifactState* state = GetArtifactState(_isAlly, _Group)) state->MakeBuffMultipleValue(_isAlly, _Group, _strState);
}

// The pointer leads into the shared state array, so a write through it changes the buffs of the
// whole group. It is null when the group has no slot, which callers must test.
ArtifactState* BattleManager::GetArtifactState(bool _isAlly, int _Group) {
    const int slot = GetGroupSlot(_isAlly, _Group);
    return slot < 0 ? nullptr : &m_CharBuffState[slot];
}

// Reads the live percentages, including what a running princess skill has added. A group without a
// slot gives 0, which callers turn into a plain factor of 1.
float BattleManager::GetBuffStateValue(BuffArrayType _BuffArrayType, bool _isAlly, int _Group) const {
    const int slot = GetGroupSlot(_isAlly, _Group);
    if (slot < 0) return 0;
    return ArtifactState::ValueAt(m_CharBuffState[slot].m_fMultiple, static_cast<int>(_BuffArrayType));
}

float BattleManager::GetEquipArtifactValue(bool _isAlly, int _Group, int _BuffIndex) const {
    const int slot = GetGroupSlot(_isAlly, _Group);
    if (slot < 0) return 0;
    return ArtifactState::ValueAt(m_CharBuffState[slot].m_fEquipMultiple, _BuffIndex);
}

// Raises an option value by one for each owned copy after the first, as counted in the group's
// slot of the top mix row. A value of 10 with 4 copies becomes 13; with 0 or 1 copies it stays 10.
// The sum is made in 64 bits and clamped so that it can't overflow.
int BattleManager::GetEquipBonusValue(int _ArmyType, bool _isAlly, int _Group, int _BuffValue, int _ArrayIndex,
                                      bool _includeInchant) const {
    if (!_includeInchant || !Main::m_GameTableManager) return _BuffValue;
    const int slot = GetGroupSlot(_isAlly, _Group);
    if (slot < 0) return _BuffValue;
    const MaterialMixTable* top = Main::m_GameTableManager->Find_PartMaxMIX_Table(true, 0, _ArmyType, _ArrayIndex);
    if (!top) return _BuffValue;
    const int rebirths = top->m_isHave[slot] - 1;
    return rebirths > 0 ? CellParsers::ClampToInt(static_cast<std::int64_t>(_BuffValue) + rebirths) : _BuffValue;
}

bool BattleManager::GetArtifactGodMode(const Heron& _Heron) const {
    if (_Heron.isMonster()) return false;
    const int slot = GetGroupSlot(_Heron.m_isAlly, _Heron.m_iGroup);
    // The slot test must come first, as it keeps a negative slot from indexing the array.
    return slot >= 0 && m_CharBuffState[slot].m_isGod;
}

float BattleManager::GetArtifactAttackDamageMultiple(const Heron& _Heron) const {
    if (_Heron.isMonster()) return 1;
    const int slot = GetGroupSlot(_Heron.m_isAlly, _Heron.m_iGroup);
    if (slot < 0) return 1;
    // The stored number is a percentage on top of normal damage: 50 gives a factor of 1.5.
    return m_CharBuffState[slot].m_DamageMultiple / 100 + 1;
}

// Sums, in percent, what one hero's own equipment and runes add to a buff. Each matching option's
// points are weighted by the group's equipment percentage: a bonus of 10 with an equip state of 2
// at 50 percent adds 6. Rune values are added unweighted.
float BattleManager::GetHeroBuffAddition(const CharInvenData& _Record, bool _isAlly, int _Group, int _BuffIndex,
                                         int _RuneEffect) const {
    const int armyType = _Record.pCHT ? _Record.pCHT->m_ArmyType : -1;
    float sum = 0;
    for (int i = 0; i < CharInvenData::kOptionSlots; ++i) {
        // An empty option slot first: most are, and it spares the look-up.
        if (_Record.m_BuffValue[i] == 0 || CommonFuctions::GetArmyTypeBuffIndex(armyType, i) != _BuffIndex) continue;
        const int bonus = GetEquipBonusValue(armyType, _isAlly, _Group, _Record.m_BuffValue[i], i, true);
        // The bonus may already be clamped to the largest int, so the equip state is added in 64
        // bits.
        const auto points = static_cast<float>(static_cast<std::int64_t>(bonus) + _Record.m_EquipState[i]);
        sum += GetEquipArtifactValue(_isAlly, _Group, _BuffIndex) / 100 * points;
    }
    return sum + RuneEffectSum(_Record.m_RuneIndexes, _RuneEffect);
}

// Returns a speed factor where 1 is normal. Monsters are only affected by the slowing runes of the
// allies and by the stage, while other units add their group's buff to their own equipment and
// runes.
float BattleManager::GetArtifactAttackSpeedBuff(const Heron& _Heron) const {
    if (_Heron.isMonster()) {
        float slow = 0;
        const CharTable* row = _Heron.Row();
        // Only a monster with a fourth skill can be slowed, and the runes of all four ally places
        // add together.
        if (row && row->m_SkillIndexs[3] != -1)
            for (int i = 0; i < 4; ++i)
                if (m_AllyCharsList[i])
                    slow += RuneEffectSum(m_AllyCharsList[i]->m_RuneIndexes,
                                          static_cast<int>(RuneBuffArrayType::BossAttackSpeedSlow));
        float a = 1;
        const int floor = BattleStageRules::StageRow().m_Floor;
        // For these rows on these floors the starting speed comes from a member, and the slow
        // below then scales that speed instead of 1.
        if (floor >= 560 && floor <= 699 && row && row->m_Index >= 222 && row->m_Index <= 225)
            a = m_NewStageBossAttackAniSpeedAdd + 0.25f;
        // The slow is a percentage of the starting speed: 20 on a speed of 1 leaves 0.8.
        return a - a * slow / 100;
    }
    const int kind = AttackSpeedKind(_Heron.m_ArmyType);
    if (kind < 0) return 1;
    float sum = GetBuffStateValue(static_cast<BuffArrayType>(kind), _Heron.m_isAlly, _Heron.m_iGroup);
    if (_Heron.m_pCharInvenData)
        sum += GetHeroBuffAddition(*_Heron.m_pCharInvenData, _Heron.m_isAlly, _Heron.m_iGroup, kind,
                                   static_cast<int>(RuneBuffArrayType::AttackSpeed));
    // A group buff of 30 and a hero addition of 6 give 1.36.
    return sum / 100 + 1;
}

// Works out the factor from values passed in, so no Heron is needed. Option kinds are looked up
// again from the class, not taken from the caller.
float BattleManager::GetArtifactAttackSpeedBuffEx(ArmyType _ArmyType, bool _isAlly, int _Group, int _isMonster,
                                                  const std::array<int, 4>& /*_BuffIndex*/,
                                                  const std::array<int, 4>& _BuffValue,
                                                  const std::array<int, 5>& _RuneIndexes,
                                                  const std::array<int, 4>& _EquipState) const {
    if (_isMonster == 1) return 1;
    const int armyType = static_cast<int>(_ArmyType);
    float speed = 0;
    // The range test keeps the addition inside the four consecutive entries; another class starts
    // from 0 and gets only options and runes.
    if (armyType >= 0 && armyType <= 3)
        speed = GetBuffStateValue(static_cast<BuffArrayType>(kFirstAttackSpeedKind + armyType), _isAlly, _Group);
    for (int i = 0; i < 4; ++i) {
        const int kind = CommonFuctions::GetArmyTypeBuffIndex(armyType, i);
        // Accepts an option of any kind between the two bounds, where GetHeroBuffAddition wants
        // one exact kind.
        if (kind < kFirstAttackSpeedKind || kind > kLastAttackSpeedKind || _BuffValue[i] == 0) continue;
        const int bonus = GetEquipBonusValue(armyType, _isAlly, _Group, _BuffValue[i], i, true);
        const auto points = static_cast<float>(static_cast<std::int64_t>(bonus) + _EquipState[i]);
        speed += GetEquipArtifactValue(_isAlly, _Group, kind) / 100 * points;
    }
    speed += RuneEffectSum(_RuneIndexes, static_cast<int>(RuneBuffArrayType::AttackSpeed));
    return 1 + speed / 100;
}

float BattleManager::GetSkillNeedMP(ArmyType /*_ArmyType*/, const SkillTable& _SKT) const {
    // The cost hangs on the target type alone: 30 for a skill that seeks the weakest ally, 60 for
    // the rest.
    return _SKT.m_SearchTargetType == kWeakAllySearch ? 30.0f : 60.0f;
}

}  // namespace game
