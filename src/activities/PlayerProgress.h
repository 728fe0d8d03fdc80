#pragma once
// What the side activities read of the player's progress through the stages.

namespace game {

class PlayerProgress {
public:
    PlayerProgress() = delete;

    // The highest stage index the player has cleared (0 before the player
    // state exists).  Quests, level rewards and farm plots unlock by it.
    static int MaxClearStageIndex();
};

}  // namespace game
