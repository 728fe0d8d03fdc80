#pragma once
// The program's "heroes" scenario: a returning player levels a hero by
// feeding two others, upgrades a star, sets stat points, locks and sells a
// hero, changes the party and the deck in the inn and runs a timed summon to
// its end.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class HeroesScenario {
public:
    static constexpr const char* kName = "heroes";

    static engine::Task Play(ScenarioPlayer& player);
};

}  // namespace game
