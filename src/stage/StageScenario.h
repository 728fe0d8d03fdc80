#pragma once
// The program's stage scenario: a returning player opens the world map and
// the stage list of the next stage's area, plays that stage to its result
// window, takes the result and goes back to the lobby.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class StageScenario {
public:
    static constexpr const char* kName = "stage";
    static constexpr int kLobbyDungeonButtonId = 6109;

    static engine::Task Play(ScenarioPlayer& player);
    // The new player's tutorial battle (floor 10000), once the room has
    // opened: its intro talk, its tip (which holds the battle until tapped),
    // the battle and its end talk, to the lobby.
    static engine::Task PlayTutorialBattle(ScenarioPlayer& player);
    // Plays a stage that has begun to its result window, passing its talks.
    static engine::Task PlayToResult(ScenarioPlayer& player, bool (*resultShown)());
};

}  // namespace game
