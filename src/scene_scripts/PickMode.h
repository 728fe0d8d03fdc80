#pragma once
// What a pointer pick does in the path search playground.

namespace game {

enum class PickMode : int { Obstacle = 0, ClearObstacle = 1, Start = 2, Goal = 3 };

}  // namespace game
