#pragma once
// The player's gold and jewel totals as an answer gives them: written through
// the player's value controllers, and nothing before the player state exists.

#include <cstdint>

namespace game {

class PlayerCurrency {
public:
    PlayerCurrency() = delete;

    static void SetGold(std::int64_t total);
    static void SetJewels(std::int64_t total);
};

}  // namespace game
