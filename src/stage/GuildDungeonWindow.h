#pragma once
// A second entry window of the day-of-week dungeon, as a class of its own: the
// day window's fields, ids (7000..7033) and operations, with state of its own,
// so a start request it sends takes "EnterIndex" from its own last button.
//
// It builds no widgets: the registry keeps the first element of each id, so
// its InitGUI binds the day window's.  No control opens it, the hub keeps no
// reference to it, and the answers of its two commands are handled where every
// such answer is, by the day window and the day-dungeon result window.

#include "stage/DayDungeonWindow.h"

namespace game {

class GuildDungeonWindow final : public DayDungeonWindow {};

}  // namespace game
