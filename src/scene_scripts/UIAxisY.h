#pragma once
// Vertical anchors of a screen-edge placement; CURRENT keeps the present y.

namespace game {

enum class UIAxisY : int { TOP = 0, BOTTOM = 1, CENTER = 2, CURRENT = 3 };

}  // namespace game
