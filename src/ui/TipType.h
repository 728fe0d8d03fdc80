#pragma once
// The features whose rules the tips window can show.

namespace game {

enum class TipType : int {
    Pvp = 0,
    Logbridge = 1,
    Raid = 2,
    Azit = 3,
    Inn = 4,
    PWChest = 5,
    Farm = 6,
    Equip = 7,
    StageList = 8,
};

}  // namespace game
