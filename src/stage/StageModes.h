#pragma once
// How each battle mode runs through the room: the battle-screen layout, the
// enemy spawner stepped every playing frame, and what a won, lost or ended
// battle does.

#include "stage/StageType.h"

namespace game {

enum class StageLayout { None, Normal, Raid, PvP, Azit, LogBridge, UnionAzit, UnionRaid };
enum class StageSpawner { None, MonsterLines, InfinityWaves };

struct StageMode {
    StageLayout layout = StageLayout::None;
    StageSpawner spawner = StageSpawner::None;
    // A win sets the counted clear flag to 1 (a normal stage's flag comes from its boss).
    bool winSetsClear = false;
    // A loss sets the counted clear flag to 0.
    bool lossClearsFlag = false;
    // The enemy side is never beaten (its waves never end).
    bool neverWon = false;
    // The clear goes on to the end report after its pause.
    bool clearEndsRoom = false;
};

class StageModes {
public:
    static const StageMode& Of(StageType type);
};

}  // namespace game
