#pragma once
// One hero the development server's player owns.

#include <array>

namespace devserver {

struct DevHero {
    int uniqueIndex = 0;  // the server's id of this hero
    int heroIndex = 0;    // the key of its row in the hero table
    int exp = 0;
    int grade = 1;        // star grade
    int locked = 0;       // 1: locked by the player
    std::array<int, 4> optionValues{};  // equipment-efficiency values, one per slot
    std::array<int, 4> statPoints{};    // stat points spent per slot
    int skillSlot = 0;                  // chosen entry of the row's skill list
};

}  // namespace devserver
