#pragma once
// The orders of the hero lists: by level (experience), star grade or option grade.

namespace game {

enum class INNWindowManagerSortingType : int { Level = 0, Grade = 1, BuffGrade = 2 };

}  // namespace game
