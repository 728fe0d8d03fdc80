#pragma once
// The party of another player as the clan member and join-request rows show
// it: the heroes of the player's hero summary string placed by their position
// in the player's selected-hero list.  Heroes outside the first four positions,
// and entries the reader refuses, are left out.

#include <array>
#include <string>

#include "engine/SceneObject.h"

#include "data/CharacterManager.h"

namespace game {

class ClanPartyHeroes {
public:
    static constexpr std::size_t kCardCount = 4;
    using Party = std::array<CharacterManager::Record, kCardCount>;

    ClanPartyHeroes() = delete;

    // Null entries are empty party positions.  A summary that cannot be read
    // gives an empty party.
    static Party Read(const std::string& heroSummary, const std::string& selectedHeroes);

    // Shows the card objects of the filled positions and hides the others, so
    // that a reused row never keeps an earlier player's heroes.
    static void ShowCards(const Party& party, const std::array<engine::SceneObject*, kCardCount>& cards);
};

}  // namespace game
