#pragma once
// The program's raid, PvP and logbridge scenarios.  Each signs in as a
// returning player, opens its mode's window and plays one fight as far as
// this build's battle room allows: to the result page and back when the room
// opens mode battles, else to the battle's opening, which the road names.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class RaidsScenario {
public:
    static constexpr const char* kRaid = "raid";
    static constexpr const char* kPvp = "pvp";
    static constexpr const char* kLogbridge = "logbridge";
    // The room opens battles on a stage row a mode built (false while it cannot).
    static const bool kRoomOpensModeBattles;

    static engine::Task PlayRaid(ScenarioPlayer& player);
    static engine::Task PlayPvp(ScenarioPlayer& player);
    static engine::Task PlayLogbridge(ScenarioPlayer& player);

private:
    // Signs in and waits for the lobby with no talk or box left.
    static engine::Task ReachLobby(ScenarioPlayer& player);
    // Waits for the battle, passes its talks, and waits for the result page.
    static engine::Task PlayBattle(ScenarioPlayer& player, bool (*resultShown)());
};

}  // namespace game
