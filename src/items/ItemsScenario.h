#pragma once
// The program's "items" scenario: a returning player makes an equipment
// step, wears a dress, makes a rune and sets it on a hero, refines
// kryptonite, sells a material, uses a potion and buys in the shop.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class ItemsScenario {
public:
    static constexpr const char* kName = "items";
    static engine::Task Play(ScenarioPlayer& player);
};

}  // namespace game
