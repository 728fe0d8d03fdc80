#pragma once
// The program's union scenario: a returning player founds a clan (a union is
// a union of clans, and only a clan master founds one), founds a union, looks
// at its member clans and leaves it again.  The goal checks the union in the
// client and on the server: founded under its name with the player's clan
// among its members, then left with the clan kept.

#include "engine/Task.h"

namespace game {

class ScenarioPlayer;

class UnionScenario {
public:
    static constexpr const char* kName = "union";
    static constexpr const char* kClanName = "Wolfpack";
    static constexpr const char* kUnionName = "Northmark";

    static engine::Task Play(ScenarioPlayer& player);
    // Passes a tutorial talk and answers the message boxes on show with OK
    // until neither is left.
    static engine::Task SettleScreen(ScenarioPlayer& player);
    // Founds a clan through the lobby's clan screen, unless the player masters
    // one already, and closes the screen again.
    static engine::Task FoundClan(ScenarioPlayer& player, const char* clanName);
};

}  // namespace game
