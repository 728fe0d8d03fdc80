#pragma once
// One union record.  The player's own is UserData::m_MyUnionData (replaced as
// a whole by every "myunioninfo" answer; the login answer copies the clan's
// union link into its index and name); every other instance is a row of a
// list built from a server answer (the union list, the union raid sites).

#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

class AnswerRecord;

class UnionData {
public:
    // Fields of the "myunioninfo" record and of a union list row.
    static constexpr std::size_t kMyUnionInfoFieldCount = 10;
    static constexpr std::size_t kUnionListFieldCount = 8;
    static constexpr std::size_t kUnionRaidSiteFieldCount = 9;
    // The union size the windows show as the maximum (the server enforces it).
    static constexpr int kMaxMemberCnt = 5;

    std::int32_t m_UnionIndex = -1;  // -1 = no union
    std::string m_UnionName;
    std::int32_t m_UnionRanking = 0;  // no answer fills it
    std::int32_t m_UnionSecurityCode = 0;
    std::string m_UnionCreateDay;
    std::int32_t m_UnionLevel = 0;
    std::int32_t m_UnionPoint = 0;
    std::int32_t m_MemberCnt = 0;
    std::string m_MasterUserID;
    std::int32_t m_iLastConnectTime = 0;  // the union master's, in server seconds
    std::string m_MasterUserNickName;
    std::int32_t m_HaveAzitIndex = -1;  // AZT row index; -1 = none
    std::string m_UnionNotice;
    std::string m_UnionJoinDay;
    std::int64_t m_UnionBattlePoint = 0;
    std::int32_t m_LastEnterUnionBattleUniqueIndex = 0;
    std::int32_t m_UnionBattleEnterCnt = 0;
    // The union raid registration (written by the union raid answers).
    std::int32_t m_CurRegUnionRaidBattleUniqueIndex = 0;
    std::int32_t m_CurRegAttackUnionRaidIndex = 0;
    std::int64_t m_CurRegAttackUnionRaidLeftHP = 0;
    std::int64_t m_CurRegAttackUnionRaidMaxHP = 0;
    std::int32_t m_CurRegUnionRaidAttackMemberCnt = 0;

    // Back to the state without a union.  The master's last connection and the
    // notice are kept; the raid registration goes to 0 (not -1).
    void ResetUnionInfo();

    // Whether the player with that id masters this union (never for an empty id).
    bool isMaster(const std::string& userId) const { return !m_MasterUserID.empty() && m_MasterUserID == userId; }

    // A new record from one "myunioninfo" record (10 fields); the record is
    // marked failed when a field is missing or not a number.
    static UnionData FromMyUnionInfoRecord(AnswerRecord& record);
    // A new record from one union list row (8 fields); failures as above.
    static UnionData FromUnionListRecord(AnswerRecord& record);
    // A new record from one registered union of a union raid site answer (9
    // fields), with its progress against the site's boss; failures as above.
    static UnionData FromUnionRaidSiteRecord(AnswerRecord& record);
};

}  // namespace game
