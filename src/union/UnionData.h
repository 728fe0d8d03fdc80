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
};

}  // namespace game
