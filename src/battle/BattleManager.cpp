#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/RuneBuffArrayType.h"
#include "core/Main.h"
#include "core/PendingFeature.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"

namespace game {

namespace {

constexpr int kWeakAllySearch = 3;  // SearchTargetType::WeekAlly
constexpr int kFirstAttackSpeedKind = static_cast<int>(BuffArrayType::KnightNormalAttackSpeed);
constexpr int kLastAttackSpeedKind = static_cast<int>(BuffArrayType::HealerNormalAttackSpeed);

}  // namespace

int BattleManager::GetGroupSlot(bool _isAlly, int _Group) {
    const int slot = _isAlly ? _Group : _Group + kEnemyGroupSlotOffset;
    return slot >= 0 && slot < kGroupSlots ? slot : -1;
}

float BattleManager::GetBuffStateValue(BuffArrayType _BuffArrayType, bool _isAlly, int _Group) const {
    const int slot = GetGroupSlot(_isAlly, _Group);
    if (slot < 0) return 0;
    return ArtifactState::ValueAt(m_ArtifactState[slot].m_fMultiple, static_cast<int>(_BuffArrayType));
}

float BattleManager::GetEquipArtifactValue(bool _isAlly, int _Group, int _BuffIndex) const {
    const int slot = GetGroupSlot(_isAlly, _Group);
    if (slot < 0) return 0;
    return ArtifactState::ValueAt(m_ArtifactState[slot].m_fEquipMultiple, _BuffIndex);
}

int BattleManager::GetEquipBonusValue(int _ArmyType, bool _isAlly, int _Group, int _BuffValue, int _ArrayIndex,
                                      bool _includeInchant) const {
    if (!_includeInchant || !Main::m_GameTableManager) return _BuffValue;
    const int slot = GetGroupSlot(_isAlly, _Group);
    if (slot < 0) return _BuffValue;
    const MaterialMixTable* top = Main::m_GameTableManager->Find_PartMaxMIX_Table(_isAlly, _Group, _ArmyType, _ArrayIndex);
    if (!top) return _BuffValue;
    const int rebirths = top->m_isHave[slot] - 1;
    return rebirths > 0 ? CellParsers::ClampToInt(static_cast<std::int64_t>(_BuffValue) + rebirths) : _BuffValue;
}

float BattleManager::GetArtifactAttackSpeedBuffEx(ArmyType _ArmyType, bool _isAlly, int _Group, int _isMonster,
                                                  const std::array<int, 4>& /*_BuffIndex*/,
                                                  const std::array<int, 4>& _BuffValue,
                                                  const std::array<int, 5>& _RuneIndexes,
                                                  const std::array<int, 4>& _EquipState) const {
    if (_isMonster == 1) return 1;
    const int armyType = static_cast<int>(_ArmyType);
    float speed = 0;
    if (armyType >= 0 && armyType <= 3)
        speed = GetBuffStateValue(static_cast<BuffArrayType>(kFirstAttackSpeedKind + armyType), _isAlly, _Group);
    for (int i = 0; i < 4; ++i) {
        const int kind = CommonFuctions::GetArmyTypeBuffIndex(armyType, i);
        if (kind < kFirstAttackSpeedKind || kind > kLastAttackSpeedKind || _BuffValue[i] == 0) continue;
        const int bonus = GetEquipBonusValue(armyType, _isAlly, _Group, _BuffValue[i], i, true);
        const auto points = static_cast<float>(static_cast<std::int64_t>(bonus) + _EquipState[i]);
        speed += GetEquipArtifactValue(_isAlly, _Group, kind) / 100 * points;
    }
    if (Main::m_GameTableManager) {
        for (int rune : _RuneIndexes) {
            const RuneTable* row = Main::m_GameTableManager->Find_RNT_Table(rune);
            if (row && row->RuneEffects == static_cast<int>(RuneBuffArrayType::AttackSpeed))
                speed += row->RuneEffectsValue;
        }
    }
    return 1 + speed / 100;
}

float BattleManager::GetSkillNeedMP(ArmyType /*_ArmyType*/, const SkillTable& _SKT) const {
    return _SKT.m_SearchTargetType == kWeakAllySearch ? 30.0f : 60.0f;
}

void BattleManager::SetArtifactState(bool _isAlly, int _Group, const std::string&) {
    PendingFeature::Call(*this, "BattleManager::SetArtifactState(" + std::string(_isAlly ? "ally," : "enemy,") +
                                    std::to_string(_Group) + ")");
}

int BattleManager::GetSelectCurCharSortIndex(int _UniqueIndex, const std::string& _SelectCharList) {
    const std::vector<std::string_view> items = text::SplitViews(_SelectCharList, ',');
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::int32_t value = 0;
        if (!items[i].empty() && text::TryParse(items[i], value) && value == _UniqueIndex) return static_cast<int>(i);
    }
    return -1;
}

void BattleManager::Reset() { PendingFeature::Call(*this, "BattleManager::Reset"); }

}  // namespace game
