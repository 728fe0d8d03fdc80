#pragma once
// The program's dungeon scenarios: a returning player plays one run of the
// day-of-week dungeon (`daydungeon`) or of the endless dungeon (`infinity`)
// from the lobby button to its result window, and goes back to the lobby.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class DungeonScenarios {
public:
    static constexpr const char* kDayDungeon = "daydungeon";
    static constexpr const char* kInfinity = "infinity";
    static constexpr int kLobbyInfinityButtonId = 6189;
    static constexpr int kLobbyDayDungeonButtonId = 6190;

    static engine::Task PlayDayDungeon(ScenarioPlayer& player);
    static engine::Task PlayInfinity(ScenarioPlayer& player);
};

}  // namespace game
