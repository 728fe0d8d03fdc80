#pragma once
// One clan record; the player's own is UserData::m_MyClanData.

#include <cstdint>
#include <string>

namespace game {

class ClanData {
public:
    std::int32_t m_ClanIndex = -1;  // -1 = no clan
    std::string m_ClanName;
    std::string m_ClanJoinDay;
    std::int64_t m_AzitBattlePoint = 0;
    std::int32_t m_LastEnterAzitBattleUniqueIndex = 0;
    std::int32_t m_AzitBattleEnterCnt = 0;
    std::int32_t m_UnionIndex = -1;  // -1 = no union
    std::string m_UnionName;
};

}  // namespace game
