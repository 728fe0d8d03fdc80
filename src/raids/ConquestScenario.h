#pragma once
// The "conquest" scenario: a returning player founds a clan (unless already
// its master), opens the clan azit map, registers the clan on the first site,
// attacks it and fights the boss beside a second attacker.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class ConquestScenario {
public:
    static constexpr const char* kName = "conquest";
    static constexpr const char* kClanName = "Azit Guard";
    static engine::Task Play(ScenarioPlayer& player);
};

}  // namespace game
