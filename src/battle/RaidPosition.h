#pragma once
// The spawn markers of a single-boss battle map: marker 0 is the boss's,
// marker 1 + 5 x group + position an ally unit's.  A raid map's holder
// registers itself with BattleMapManager::m_RaidPosition.

#include <vector>

#include "engine/Math.h"

namespace game {

class RaidPosition {
public:
    std::vector<engine::Vector3> m_Positions;  // world positions
};

}  // namespace game
