#pragma once
// One entry of a simple ranking list (the logbridge and infinity dungeon
// rankings): the rank (1 for the first), the player and the points.

#include <cstdint>
#include <string>

namespace game {

struct SimpleRankingData {
    int m_Ranking = 0;
    std::string m_UserID;
    std::string m_UserNickName;
    std::int64_t m_Point = 0;
};

}  // namespace game
