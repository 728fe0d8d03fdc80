#pragma once
// Horizontal anchors of a screen-edge placement; CURRENT keeps the present x.

namespace game {

enum class UIAxisX : int { LEFT = 0, RIGHT = 1, CENTER = 2, CURRENT = 3 };

}  // namespace game
