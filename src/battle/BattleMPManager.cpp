/*
 * Fills, spends and recharges the MP pools and mirrors the player's pool to the battle screen.
 * Reset builds capacity in layers: a base, the group's buff value, then the runes of its heroes,
 * which also set the recharge rate. Update turns that rate into AddMP calls, and AddMP clamps the
 * result and redraws the gauge. Reset reads the hero lists and buff state of BattleManager, so
 * those must be filled before it runs.
 */
#include "battle/BattleMPManager.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleManager.h"
#include "battle/BattleScreenLink.h"
#include "battle/BattleStageRules.h"
#include "battle/RuneBuffArrayType.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/CharStateValue.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/StageRows.h"
#include "engine/Runtime.h"

namespace game {

namespace {

constexpr float kBaseMP = 100;
constexpr float kIntroMP = 2000;

// The slot of a group, or -1 outside the slots.
int Slot(bool isAlly, int group) { return BattleManager::GetGroupSlot(isAlly, group); }

// Adds onto values the caller has already set, so the base capacity must be stored first. Group g
// reads entries 4g to 4g+3 (group 2 reads 8 to 11); empty entries and unknown runes add nothing.
void AddRunes(const std::array<BattleManager::Record, BattleManager::kHeroListSize>& list, int group, float& charge,
              float& maximum, float& current) {
    GameTableManager* tables = Main::m_GameTableManager;
    if (tables == nullptr) return;
    for (int i = 4 * group; i < 4 * group + 4; ++i) {
        if (!list[i]) continue;
        for (int rune : list[i]->m_RuneIndexes) {
            const RuneTable* row = tables->Find_RNT_Table(rune);
            if (row == nullptr) continue;
            if (row->RuneEffects == static_cast<int>(RuneBuffArrayType::MPRecovery)) charge += row->RuneEffectsValue;
            if (row->RuneEffects == static_cast<int>(RuneBuffArrayType::MPCapacity)) {
                maximum += row->RuneEffectsValue;
                // The current MP rises with the maximum, so a pool that was full stays full:
                // 100/100 with a rune of 20 becomes 120/120.
                current += row->RuneEffectsValue;
            }
        }
    }
}

}  // namespace

void BattleMPManager::Reset() {
    const BattleManager* battle = Main::m_BattleManager;
    const bool intro = BattleStageRules::StageRow().m_Floor == CharStateValue::kTutorialFloor;
    for (int g = 0; g < 25; ++g) {
        const float capacity = battle ? battle->GetBuffStateValue(BuffArrayType::MPCapacity, true, g) : 0.0f;
        // On the intro floor the fixed amount replaces base and buff for ally groups; runes are
        // still added later. Elsewhere a buff of 30 gives 130.
        m_MaxMP[g] = intro ? kIntroMP : kBaseMP + capacity;
        m_CurMP[g] = m_MaxMP[g];
    }
    for (int g = 0; g < 5; ++g) {
        const int slot = g + BattleManager::kEnemyGroupSlotOffset;
        const float capacity = battle ? battle->GetBuffStateValue(BuffArrayType::MPCapacity, false, g) : 0.0f;
        m_MaxMP[slot] = kBaseMP + capacity;
        m_CurMP[slot] = m_MaxMP[slot];
    }
    for (int g = 0; g < 25; ++g) {
        m_TimeChargeMPValue[g] = 0;
        if (battle) AddRunes(battle->m_AllyCharsList, g, m_TimeChargeMPValue[g], m_MaxMP[g], m_CurMP[g]);
    }
    for (int g = 0; g < 5; ++g) {
        const int slot = g + BattleManager::kEnemyGroupSlotOffset;
        m_TimeChargeMPValue[slot] = 0;
        if (battle) AddRunes(battle->m_EnemyCharsList, g, m_TimeChargeMPValue[slot], m_MaxMP[slot], m_CurMP[slot]);
    }
    UpdateMPBar();
}

// Spending is a negative amount. A NaN sum leaves the pool as it was, since clamping would not
// reliably remove it. With 90 of 100, adding 25 gives 100 and adding -95 gives 0.
void BattleMPManager::AddMP(bool _isAlly, int _Group, float _Amount) {
    const int slot = Slot(_isAlly, _Group);
    if (slot < 0) return;
    const float next = m_CurMP[slot] + _Amount;
    m_CurMP[slot] = std::isnan(next) ? m_CurMP[slot] : std::min(std::max(next, 0.0f), m_MaxMP[slot]);
    UpdateMPBar();
}

bool BattleMPManager::isMpEnough(bool _isAlly, int _Group, float _Need) const {
    const int slot = Slot(_isAlly, _Group);
    // An exact match is enough to pay, and a group outside the slots can't pay at all.
    return slot >= 0 && _Need <= m_CurMP[slot];
}

// Slot 0 is the player's group; an empty maximum gives 0 instead of a division by zero.
float BattleMPManager::GetMyMPPercent() const { return m_MaxMP[0] > 0 ? m_CurMP[0] / m_MaxMP[0] : 0.0f; }

void BattleMPManager::UpdateMPBar() {
    m_MPGaugeValue = GetMyMPPercent();
    // "{0:F0}/{1:F0}": the current MP truncated, the maximum rounded.
    const auto current = static_cast<long long>(std::clamp(std::trunc(m_CurMP[0]), -1e15f, 1e15f));
    // The clamp keeps huge or infinite values inside the range of long long, where the cast is
    // defined. MP of 99.7 out of 119.6 is shown as 99/120.
    const auto maximum = static_cast<long long>(std::clamp(std::round(m_MaxMP[0]), -1e15f, 1e15f));
    m_MPGaugeText = std::to_string(current);
    m_MPGaugeText += '/';
    m_MPGaugeText += std::to_string(maximum);
    BattleScreenLink::SetMPGauge(m_MPGaugeValue, m_MPGaugeText);
}

void BattleMPManager::ChargeMP(float _DeltaTime) {
    const BattleManager* battle = Main::m_BattleManager;
    if (battle == nullptr) return;
    // The cap of 25 keeps an oversized ally count from running into the enemy slots.
    for (int g = 0; g < std::min(battle->m_AllyGroupCnt, 25); ++g)
        if (m_TimeChargeMPValue[g] > 0) AddMP(true, g, m_TimeChargeMPValue[g] * _DeltaTime);
    for (int g = 0; g < std::min(battle->m_EnemyGroupCnt, 5); ++g)
        if (m_TimeChargeMPValue[g + BattleManager::kEnemyGroupSlotOffset] > 0)
            AddMP(false, g, m_TimeChargeMPValue[g + BattleManager::kEnemyGroupSlotOffset] * _DeltaTime);
}

void BattleMPManager::Update() {
    if (BattleScreenLink::isVisible()) ChargeMP(runtime().time().deltaTime);
}

}  // namespace game
