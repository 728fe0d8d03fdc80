#pragma once
// Where the transition place of a screen-edge placement lies.

namespace game {

enum class UITransitions : int {
    NONE = 0,
    RIGHT = 1,
    RIGHT_TOP = 2,
    RIGHT_CENTER = 3,
    RIGHT_BOTTOM = 4,
    LEFT = 5,
    LEFT_TOP = 6,
    LEFT_CENTER = 7,
    LEFT_BOTTOM = 8,
    TOP = 9,
    CENTER_TOP = 10,
    BOTTOM = 11,
    CENTER_BOTTOM = 12,
};

}  // namespace game
