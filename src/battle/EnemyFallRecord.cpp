#include "battle/EnemyFallRecord.h"

#include <algorithm>

#include "battle/Heron.h"

namespace game {

namespace {

// The HP a unit's hits take are added up in floating point, one hit at a
// time; a whole fall may come out a hair below the HP it took.
constexpr double kSumTolerance = 1e-9;

}  // namespace

bool EnemyFallRecord::Entry::BroughtDownByParty() const {
    return felledByParty && spawnHP > 0 && partyTaken >= spawnHP * (1 - kSumTolerance);
}

void EnemyFallRecord::Spawned(const Heron& unit) {
    if (unit.m_isAlly) return;
    Entry entry;
    entry.unit = &unit;
    entry.endLineBoss = unit.m_CharStateValue.m_isEndLineBoss;
    entry.spawnHP = unit.m_CharStateValue.m_CurHP;
    entry.fullHP = unit.m_CharStateValue.m_BuffDefaultHP;
    m_Entries.push_back(entry);
}

void EnemyFallRecord::Hit(const Heron& unit, const Heron& attacker, double hpBefore, double damage) {
    if (!attacker.m_isAlly || unit.m_isAlly) return;
    // The unit's current use is its latest entry.
    const auto found = std::find_if(m_Entries.rbegin(), m_Entries.rend(),
                                    [&unit](const Entry& entry) { return entry.unit == &unit; });
    if (found == m_Entries.rend()) return;
    found->partyTaken += std::clamp(damage, 0.0, std::max(hpBefore, 0.0));
    if (unit.isDie()) found->felledByParty = true;
}

std::size_t EnemyFallRecord::BroughtDownCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& entry) { return entry.BroughtDownByParty(); }));
}

const EnemyFallRecord::Entry* EnemyFallRecord::EndLineBoss() const {
    const auto found =
        std::find_if(m_Entries.rbegin(), m_Entries.rend(), [](const Entry& entry) { return entry.endLineBoss; });
    return found == m_Entries.rend() ? nullptr : &*found;
}

}  // namespace game
