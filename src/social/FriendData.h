#pragma once
// The public summary of another player as the game server sends it.  One
// record type serves every list of other players: friends, friend requests,
// clan members and join requests, and the opponents and allies of the battle
// modes.  A new record has every number 0, the flags false and every text empty.

#include <cstdint>
#include <string>

namespace game {

class FriendData {
public:
    // Every member starts from its initializer below.  The constructor is the
    // class's own so that a value-initialized record (one emplaced into a
    // list) is not first zeroed whole.
    FriendData() noexcept {}

    std::string m_UserName;
    std::string m_UserID;  // the key of every list (exact text equality)
    float m_Exp = 0;
    std::int32_t m_ExpCharTableIndex = 0;
    std::int32_t m_ExpCharCurGrade = 0;
    std::int32_t m_iLastConnectTime = 0;  // server seconds
    std::int64_t m_TotalRaidDamage = 0;
    std::int64_t m_MaxRaidDamage = 0;
    std::int32_t m_PvPPoint = 0;
    std::int32_t m_PvPStraightVictoriesCnt = 0;
    std::int32_t m_ClanIndex = 0;
    std::int32_t m_ClanLevel = 0;
    std::string m_ClanName;
    std::string m_ClanJoinDay;
    std::int32_t m_UnionIndex = 0;
    std::int32_t m_UnionLevel = 0;
    std::string m_UnionName;
    std::int32_t m_iPrinceATKLevel = 0;
    std::int32_t m_iPrinceHPLevel = 0;
    std::int64_t m_AzitBattleAttackPoint = 0;
    std::int32_t m_LastEnterAzitBattleUniqueIndex = 0;
    std::int32_t m_AzitBattleEnterCnt = 0;
    std::int32_t m_MaxBattleRating = 0;
    std::int32_t m_CurBattleRating = 0;
    std::int32_t m_CurPrincessCostumIndex = 0;
    std::string m_ArtifactState;     // equipment-ownership text
    std::string m_CurSelectedChar;   // unique indexes of the selected heroes, party order
    std::string m_strChar4Infos;     // hero summary string of the selected heroes
    bool m_HasChar4Infos = false;    // the summary was sent (an empty one included)
    std::string m_FriendMessage;     // greeting
    std::string m_CurSelectedCharRaidHPState;
    std::int32_t m_iRaidOnline = 0;
    std::int64_t m_UnionAzitBattleAttackPoint = 0;
    std::int32_t m_LastEnterUnionAzitBattleUniqueIndex = 0;
    std::int32_t m_UnionAzitBattleEnterCnt = 0;
    std::int64_t m_UnionRaidBattleAttackPoint = 0;
    std::int32_t m_LastEnterUnionRaidBattleUniqueIndex = 0;
    std::int32_t m_UnionRaidBattleEnterCnt = 0;
    std::int32_t m_RaidGroupIndex = 0;
    bool m_RaidDisable = false;
    std::int64_t m_RandomRaidBattleAttackPoint = 0;
    std::int32_t m_LastEnterRandomRaidBattleUniqueIndex = 0;
    std::int32_t m_RandomRaidBattleEnterCnt = 0;
};

}  // namespace game
