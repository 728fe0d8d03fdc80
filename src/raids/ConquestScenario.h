#pragma once
// The "conquest" scenario: a returning player, master of a clan, opens the
// clan azit map, registers the clan on the first site, attacks it and fights
// the boss beside a second attacker until both have lowered its HP.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class ConquestScenario {
public:
    static constexpr const char* kName = "conquest";
    static engine::Task Play(ScenarioPlayer& player);
};

}  // namespace game
