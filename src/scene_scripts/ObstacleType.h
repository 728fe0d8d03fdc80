#pragma once
// Which obstacle flag of a map node an operation sets or clears.

namespace game {

enum class ObstacleType : int { DynamicObstacle = 0, StaticObstacle = 1, BothObstacle = 2 };

}  // namespace game
