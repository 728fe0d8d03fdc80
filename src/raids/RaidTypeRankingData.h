#pragma once
// One attacker of the in-battle ranking.

#include <cstdint>
#include <string>

namespace game {

struct RaidTypeRankingData {
    std::string m_UserNickName;
    std::int64_t m_Point = 0;
    int m_Ranking = 0;  // 1 to 9, given by the last redraw to the rows shown
};

}  // namespace game
