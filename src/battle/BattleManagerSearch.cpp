// Target search of BattleManager: the enemy to attack, the ally to heal, the
// units a multi-target skill would reach, the units caught where a projectile
// lands, and the low-health test.  Every search walks the pool in list order
// and skips dead units.

#include <cmath>
#include <limits>

#include "battle/AttackData.h"
#include "battle/BattleManager.h"
#include "battle/BattleStageRules.h"
#include "battle/Heron.h"
#include "data/HeroRows.h"

namespace game {

namespace {

bool Alive(const Heron* unit) { return unit != nullptr && !unit->m_isDie; }

// Skills of allied units reach three times as far, so a range of 200 becomes 600. The other side
// uses its plain range for skills too.
float Reach(const Heron& searcher, bool isSkill) {
    const float range = searcher.m_CharStateValue.m_CurAttackRange;
    return isSkill && searcher.m_isAlly ? 3 * range : range;
}

// The health fraction, computed in double and compared as a float; a unit
// with no full health gives a ratio that no comparison accepts.
float HealthRatio(const Heron& unit) {
    const double full = unit.m_CharStateValue.m_BuffDefaultHP;
    // Written as a negated test so that a NaN full health is caught along with zero and negative
    // ones.
    if (!(full > 0)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(unit.m_CharStateValue.m_CurHP / full);
}

// The multi-target side filter: 1 the other side, 0 the master's side, else both.
bool PassesSideFilter(const Heron& master, const Heron& unit, int multiTargetType) {
    if (multiTargetType == 1) return unit.m_isAlly != master.m_isAlly;
    if (multiTargetType == 0) return unit.m_isAlly == master.m_isAlly;
    return true;
}

}  // namespace

// The weak-enemy and strong-enemy types also use the near search, so health plays no part in
// choosing an enemy. Callers must expect null, both for other types and when nobody is in reach.
Heron* BattleManager::SerchTarget(SearchTargetType _Type, Heron& _Heron, bool _isSkill) const {
    switch (_Type) {
        case SearchTargetType::Near:
        case SearchTargetType::WeekEnemy:
        case SearchTargetType::StrongEnemy:
            return SearchNearTarget(_Heron, _isSkill);
        case SearchTargetType::WeekAlly:
            return SearchWeekAllyTarget(_Heron, _isSkill);
        default:
            return nullptr;
    }
}

// Picks the enemy with the lowest score, which is the distance along x weighted by group and
// class. Height and depth don't count.
Heron* BattleManager::SearchNearTarget(Heron& _Heron, bool _isSkill) const {
    const float reach = Reach(_Heron, _isSkill);
    const bool azit = BattleStageRules::isAzitType();
    const float ownX = _Heron.LocalPosition().x;
    float best = std::numeric_limits<float>::max();
    Heron* result = nullptr;
    for (Heron* unit : m_UnitList) {
        if (!Alive(unit) || unit->m_isAlly == _Heron.m_isAlly) continue;
        float d = std::fabs(unit->LocalPosition().x - ownX);
        // Here the group weight lengthens the distance before the reach test, and the score is
        // weighted again below. A group 2 unit 100 away must fit a reach of 200 and scores 400.
        if (azit && unit->m_iGroup >= 1) d *= static_cast<float>(unit->m_iGroup);
        if (d > reach) continue;
        // A Prince in reach is strongly preferred: at 500 away it scores 0.5 and beats a group 1
        // unit at distance 1. The division follows the reach test, so it doesn't extend the range.
        float score = unit->m_ArmyType == ArmyType::Prince ? d / 1000 : d;
        score *= static_cast<float>(unit->m_iGroup);
        // The strict comparison keeps the earlier unit in the list on a tie.
        if (score < best) {
            best = score;
            result = unit;
        }
    }
    return result;
}

// Finds the most wounded unit of the searcher's own group within reach. The searcher isn't
// excluded, so it can be its own target.
Heron* BattleManager::SearchWeekAllyTarget(Heron& _Heron, bool _isSkill) const {
    const float reach = Reach(_Heron, _isSkill);
    const float ownX = _Heron.LocalPosition().x;
    float best = std::numeric_limits<float>::max();
    Heron* result = nullptr;
    for (Heron* unit : m_UnitList) {
        if (!Alive(unit) || unit->m_isAlly != _Heron.m_isAlly || unit->m_iGroup != _Heron.m_iGroup) continue;
        if (std::fabs(unit->LocalPosition().x - ownX) > reach) continue;
        const float ratio = HealthRatio(*unit);
        // Units at full health are left out, so the result is null when nobody is hurt. With
        // ratios of 0.9 and 0.4 the second is chosen; a NaN ratio fails both tests.
        if (ratio < 1 && ratio < best) {
            best = ratio;
            result = unit;
        }
    }
    return result;
}

// Counts around the ally front line, not around the master, with the centre shifted by 1 according
// to side. For an ally with the line at 100 and a range of 50, units from x 51 to 151 count.
int BattleManager::GetMultiSkillTargetInEnemyCnt(Heron& _Master, const SkillTable& _SKT) const {
    const float reference = _Master.m_isAlly ? m_fCurAllyFrontLine + 1 : m_fCurAllyFrontLine - 1;
    const bool raid = BattleStageRules::isRaidType();
    const engine::Vector3 masterPos = _Master.LocalPosition();
    const float range = _Master.m_CharStateValue.m_CurAttackRange;
    int count = 0;
    for (const Heron* unit : m_UnitList) {
        if (!Alive(unit) || !PassesSideFilter(_Master, *unit, _SKT.m_MultiTargetType)) continue;
        const engine::Vector3 pos = unit->LocalPosition();
        // This limit is measured from the master in all axes and also holds in raids, where the
        // front-line test is dropped.
        if (engine::Vector3::Distance(pos, masterPos) > 600) continue;
        if (raid || std::fabs(pos.x - reference) <= range) ++count;
    }
    return count;
}

void BattleManager::GetArrowNearUnits(const AttackData& _Data, const engine::Vector3& _Pos,
                                      std::vector<Heron*>& _Out) const {
    // Cleared before the early return, so a reused vector never keeps units from an earlier
    // search.
    _Out.clear();
    if (_Data.m_MasterHeron == nullptr || _Data.m_pSKT == nullptr) return;
    const Heron& master = *_Data.m_MasterHeron;
    for (Heron* unit : m_UnitList) {
        if (!Alive(unit) || !PassesSideFilter(master, *unit, _Data.m_pSKT->m_MultiTargetType)) continue;
        // Only x is compared, the edge of the range is included, and the number of units isn't
        // limited.
        if (std::fabs(unit->LocalPosition().x - _Pos.x) <= _Data.m_pSKT->m_MultiTargetRange) _Out.push_back(unit);
    }
}

// Builds a new vector on each call; the overload above lets a caller reuse one.
std::vector<Heron*> BattleManager::GetArrowNearUnits(const AttackData& _Data, const engine::Vector3& _Pos) const {
    std::vector<Heron*> units;
    GetArrowNearUnits(_Data, _Pos, units);
    return units;
}

// The limit itself isn't low: 20 of 100 health gives exactly 0.2f as a float and fails the test,
// while 19 passes. A unit without full health never counts.
bool BattleManager::isExistLowHPChar(bool _isAlly, int _Group) const {
    for (const Heron* unit : m_UnitList)
        if (Alive(unit) && unit->m_isAlly == _isAlly && unit->m_iGroup == _Group && HealthRatio(*unit) < 0.2f)
            return true;
    return false;
}

}  // namespace game
