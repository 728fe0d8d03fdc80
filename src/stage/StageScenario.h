#pragma once
// The program's stage scenario: a returning player opens the world map and
// the stage list of the next stage's area, plays that stage to its result
// window, takes the result and goes back to the lobby.  Its goal is the
// stage's real outcome: the report the server accepted, the stage recorded as
// cleared after a win, the gold and the drops the client and the server hold.

#include <string>

#include "engine/Task.h"

namespace game {

class ScenarioGoal;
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
    // The checks of a stage-like run's report (command, with its keys in the
    // order sent), made when its result is shown: the server accepted one
    // report of the counted run, credited its gold and drops, and holds the
    // client's gold, materials, tickets and start counter.
    static void CheckRunReport(ScenarioGoal& goal, const ScenarioGoal& before, const std::string& command,
                               const std::string& keys);
};

}  // namespace game
