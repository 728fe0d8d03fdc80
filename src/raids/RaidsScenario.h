#pragma once
// The program's raid, PvP and logbridge scenarios.  Each signs in as a
// returning player, opens its mode's window through the control that opens it
// and plays one fight to its result page and back to the mode's window.

#include <string>

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class RaidsScenario {
public:
    static constexpr const char* kRaid = "raid";
    static constexpr const char* kPvp = "pvp";
    static constexpr const char* kLogbridge = "logbridge";

    static engine::Task PlayRaid(ScenarioPlayer& player);
    static engine::Task PlayPvp(ScenarioPlayer& player);
    static engine::Task PlayLogbridge(ScenarioPlayer& player);
    // Opens the world map from the lobby and taps one of its mode buttons.
    static engine::Task OpenFromWorldMap(ScenarioPlayer& player, int buttonId, std::string what);

private:
    // Signs in and waits for the lobby with no talk or box left.
    static engine::Task ReachLobby(ScenarioPlayer& player);
    // Waits for the battle, passes its talks, and waits for the result page.
    static engine::Task PlayBattle(ScenarioPlayer& player, bool (*resultShown)());
};

}  // namespace game
