#pragma once
// What became of the enemy units of the battle being fought, as the battle
// saw it: each unit placed on the enemy side this battle (units of the pool
// left from earlier battles are not in it), the HP it was placed with, the HP
// the player's side took from it hit by hit, and whether such a hit felled
// it.  The battle manager tells it where a unit is placed and where a hit of
// the other side lands, and clears it when a battle's room is reset.  Nothing
// in the battle reads it: it changes no outcome.
//
// "The party" is the player's side of the battle: the player's group and the
// friends' groups fighting beside it.

#include <cstddef>
#include <vector>

namespace game {

class Heron;

class EnemyFallRecord {
public:
    struct Entry {
        const Heron* unit = nullptr;
        bool endLineBoss = false;
        double spawnHP = 0;    // the HP it was placed with
        double fullHP = 0;     // its full HP then
        double partyTaken = 0; // HP the party's hits took from it (a hit takes at most the HP it finds)
        bool felledByParty = false;  // its killing hit was the party's

        // Felled by a hit of the party, and the party's hits took at least
        // the HP it was placed with: no other cause brought it down, in whole
        // or in part.
        bool BroughtDownByParty() const;
    };

    void Clear() { m_Entries.clear(); }
    // A unit placed on the enemy side (allies are not kept).
    void Spawned(const Heron& unit);
    // A hit of the other side landed on the unit: hpBefore is its HP before
    // the hit, damage what the hit dealt after the unit's runes and guards.
    void Hit(const Heron& unit, const Heron& attacker, double hpBefore, double damage);

    // In placing order; a pooled unit used twice in one battle has an entry per use.
    const std::vector<Entry>& entries() const { return m_Entries; }
    std::size_t BroughtDownCount() const;
    // The end-line boss placed last this battle, or null.
    const Entry* EndLineBoss() const;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace game
