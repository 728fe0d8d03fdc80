#pragma once
// The program's "items" scenario: a returning player makes the next step of
// an equipment slot the account can afford, wears an owned dress it does not
// wear, crafts a summon stone, medals or MP potions in the crafting room,
// makes a rune, unlocks a party hero's first grade-locked rune slot and puts
// a rune in, refines kryptonite, sells a material, uses a potion and buys in
// the shop.  What it acts on comes from what the account holds; where the
// account lacks something, it names what is missing and stops.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class ItemsScenario {
public:
    static constexpr const char* kName = "items";
    static engine::Task Play(ScenarioPlayer& player);
};

}  // namespace game
