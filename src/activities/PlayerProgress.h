#pragma once
// What the side activities and the stage windows read of the player's
// progress through the stages.

#include <cstdint>

namespace game {

class PlayerProgress {
public:
    PlayerProgress() = delete;

    // The highest stage index the player has cleared (0 before the player
    // state exists).  Quests, level rewards and farm plots unlock by it.
    static int MaxClearStageIndex();
    // The floor of the next stage to play, one above the highest cleared; wide
    // enough that a highest cleared floor at the top of the int range still
    // has a floor above it.
    static std::int64_t NextStageFloor();
};

}  // namespace game
