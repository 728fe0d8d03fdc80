#pragma once
// One clan or union registered for a conquest war site, with its progress
// against the site's boss, as the site answer lists it.

#include <cstdint>
#include <string>

namespace game {

struct ConquestRegEntry {
    int m_Index = -1;  // clan index (azit battles) or union index (union raid)
    std::string m_Name;  // clan name, or the union's name in the union raid
    std::string m_MasterUserNickName;
    int m_Level = 0;
    int m_Point = 0;
    int m_MemberCnt = 0;
    std::int64_t m_LeftHP = 0;
    std::int64_t m_MaxHP = 0;
    int m_AttackMemberCnt = 0;
    // The clan's union (azit battles).
    int m_UnionIndex = -1;
    int m_UnionLevel = 0;
    std::string m_UnionName;

    // The share of the boss beaten, 0 .. 1; 0 for a boss without full HP.
    float ConquestRatio() const {
        if (m_MaxHP <= 0) return 0.0f;
        return 1.0f - static_cast<float>(m_LeftHP) / static_cast<float>(m_MaxHP);
    }
};

}  // namespace game
