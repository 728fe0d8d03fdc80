#pragma once
// The drop pictures of the farm harvest and the world-map mines (registered
// as Main::m_FarmDropItemManager); they fly to their counter at the end.

#include "battle/DropItemPool.h"

namespace game {

class FarmDropItemManager : public DropItemPool {};

}  // namespace game
