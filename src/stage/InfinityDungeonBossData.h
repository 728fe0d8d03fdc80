#pragma once
// The player's endless-dungeon record.

namespace game {

class InfinityDungeonBossData {
public:
    int m_iLastKillBossLevel = 0;  // the monster level of the endless dungeon
};

}  // namespace game
