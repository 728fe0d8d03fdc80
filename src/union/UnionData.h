#pragma once
// One union record; the player's own is UserData::m_MyUnionData, whose index
// and name the login answer copies from the player's clan.

#include <cstdint>
#include <string>

namespace game {

class UnionData {
public:
    std::int32_t m_UnionIndex = -1;  // -1 = no union
    std::string m_UnionName;
    std::string m_MasterUserID;
    std::int32_t m_UnionSecurityCode = 0;
    // The union raid registration (war number and site), written by the union raid map answer.
    std::int32_t m_CurRegUnionRaidBattleUniqueIndex = 0;
    std::int32_t m_CurRegAttackUnionRaidIndex = 0;
};

}  // namespace game
