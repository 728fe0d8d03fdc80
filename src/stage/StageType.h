/*
 * Gives each battle mode a written-out number, so that moving an entry leaves the others' values
 * unchanged.
 */
#pragma once
// The battle modes.

namespace game {

enum class StageType : int {
    Normal = 0,
    Raid = 1,
    PVP = 2,
    Azit = 3,
    LogBridge = 4,
    InfinityDungeon = 5,
    DayDungeon = 6,
    TestAzit = 7,
    UnionBattle = 8,
    TestUnionBattle = 9,
    UnionRaid = 10,
    TestUnionRaid = 11,
    RandomRaid = 12,
};

}  // namespace game
