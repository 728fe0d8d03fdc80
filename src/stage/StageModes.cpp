/*
 * Holds the fixed table that tells the room how each battle mode runs, and looks modes up in it.
 * An entry's place is the number of its StageType, so the table must follow the order of that enum
 * and a new type needs its entry at the matching place. The table is constant, and callers get a
 * reference into it that stays valid for the whole program.
 */
#include "stage/StageModes.h"

#include <array>

namespace game {

namespace {

// The bools are told apart only by position, so swapping two still compiles; Raid's true, false,
// false, true sets winSetsClear and clearEndsRoom.
constexpr StageMode Mode(StageLayout layout, StageSpawner spawner, bool winSetsClear, bool lossClearsFlag,
                         bool neverWon, bool clearEndsRoom) {
    StageMode mode;
    mode.layout = layout;
    mode.spawner = spawner;
    mode.winSetsClear = winSetsClear;
    mode.lossClearsFlag = lossClearsFlag;
    mode.neverWon = neverWon;
    mode.clearEndsRoom = clearEndsRoom;
    return mode;
}

using L = StageLayout;
using S = StageSpawner;

// Indexed by StageType.
constexpr std::array<StageMode, 13> kModes = {
    Mode(L::Normal, S::MonsterLines, false, false, false, true),     // Normal
    Mode(L::Raid, S::MonsterLines, true, false, false, true),        // Raid
    Mode(L::PvP, S::None, true, true, false, true),                  // PVP
    Mode(L::Azit, S::MonsterLines, false, false, false, false),      // Azit
    Mode(L::LogBridge, S::None, true, true, false, true),            // LogBridge
    Mode(L::Raid, S::InfinityWaves, false, false, true, true),       // InfinityDungeon
    Mode(L::Normal, S::MonsterLines, false, false, false, true),     // DayDungeon
    Mode(L::Azit, S::MonsterLines, false, false, false, false),      // TestAzit
    Mode(L::UnionAzit, S::MonsterLines, false, false, false, false), // UnionBattle
    Mode(L::UnionAzit, S::MonsterLines, false, false, false, false), // TestUnionBattle
    Mode(L::UnionRaid, S::MonsterLines, false, false, false, false), // UnionRaid
    Mode(L::None, S::None, false, false, false, false),              // TestUnionRaid
    Mode(L::UnionRaid, S::MonsterLines, false, false, false, false), // RandomRaid
};

}  // namespace

// A type past the table falls back to the Normal entry: 12 gives RandomRaid, 13 gives entry 0.
const StageMode& StageModes::Of(StageType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kModes.size() ? kModes[index] : kModes[0];
}

}  // namespace game
