#pragma once
// The player's endless-dungeon record.

#include <cstdint>

namespace game {

class InfinityDungeonBossData {
public:
    int m_iCurRanking = 0;
    int m_iLastKillBossLevel = 0;  // the monster level of the endless dungeon
    std::int64_t m_AttackPoint = 0;
    int m_AttackCnt = 0;
    int m_iTotalCnt = 0;
};

}  // namespace game
