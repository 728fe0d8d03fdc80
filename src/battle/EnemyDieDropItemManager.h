#pragma once
// The battle's drop pictures (registered as Main::m_EnemyDieDropItemManager):
// material items and the boss ruby falling from killed monsters.

#include "battle/DropItemPool.h"

namespace game {

class EnemyDieDropItemManager : public DropItemPool {};

}  // namespace game
