#pragma once
// One clan record.  The player's own is UserData::m_MyClanData (clan index -1:
// no clan); every other instance is a row of a list built from a server answer,
// and each source fills only the fields its answer carries.

#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

class AnswerRecord;

class ClanData {
public:
    // Fields of the "myclaninfo" record and of the clan list record.
    static constexpr std::size_t kMyClanInfoFieldCount = 22;
    static constexpr std::size_t kClanListFieldCount = 12;
    // Fields of a row of the union's member clans and join requests.
    static constexpr std::size_t kUnionClanFieldCount = 11;
    // Fields of a registered clan of an azit battle site.
    static constexpr std::size_t kAzitSiteFieldCount = 12;
    // The clan size the windows show as the maximum.
    static constexpr int kMaxMemberCnt = 5;

    std::int32_t m_ClanIndex = -1;  // -1 = no clan
    std::string m_ClanName;
    std::int32_t m_ClanRanking = 0;
    std::int32_t m_ClanSecurityCode = 0;
    std::string m_ClanCreateDay;
    std::int32_t m_ClanLevel = 0;
    std::int32_t m_ClanPoint = 0;
    std::int32_t m_MemberCnt = 0;
    std::string m_MasterUserID;
    std::int32_t m_iLastConnectTime = 0;  // the master's, in server seconds
    std::string m_MasterUserNickName;
    std::int32_t m_CurRegAzitBattleUniqueIndex = 0;
    std::int32_t m_CurRegAttackAzitIndex = 0;
    std::int64_t m_CurRegAttackAzitLeftHP = 0;
    std::int64_t m_CurRegAttackAzitMaxHP = 0;
    std::int32_t m_CurRegAzitAttackMemberCnt = 0;
    std::int32_t m_CurRegUnionAzitBattleUniqueIndex = 0;
    std::int32_t m_CurRegAttackUnionAzitIndex = 0;
    std::int64_t m_CurRegAttackUnionAzitLeftHP = 0;
    std::int64_t m_CurRegAttackUnionAzitMaxHP = 0;
    std::int32_t m_CurRegUnionAzitAttackMemberCnt = 0;
    std::int32_t m_HaveAzitIndex = -1;  // AZT row index; -1 = none
    std::string m_ClanNotice;
    std::int32_t m_UnionIndex = -1;  // -1 = no union
    std::int32_t m_UnionLevel = 0;
    std::string m_UnionName;
    // Own clan only (the login answer).
    std::string m_ClanJoinDay;
    std::int64_t m_AzitBattlePoint = 0;
    std::int32_t m_LastEnterAzitBattleUniqueIndex = 0;
    std::int32_t m_AzitBattleEnterCnt = 0;

    // Empties the record to a clan-less one.  The notice, the union link and the
    // master's last connection are kept.
    void ResetClanInfo();

    // A new record from one "myclaninfo" record (22 fields).  The record is
    // marked failed when a field is missing or not a number.
    static ClanData FromMyClanInfoRecord(AnswerRecord& record);
    // A new record from one clan list record (12 fields); failures as above.
    static ClanData FromClanListRecord(AnswerRecord& record);
    // A new record from one union member or join-request row (11 fields:
    // the clan list's first nine, then the union index and name).
    static ClanData FromUnionClanRecord(AnswerRecord& record);
    // A new record from one registered clan of an azit battle site answer (12
    // fields); the clan's progress against the site's boss goes into its clan
    // azit fields, for the union azit battle too.  Failures as above.
    static ClanData FromAzitSiteRecord(AnswerRecord& record);

    // Whether the player with that id is this clan's master.
    bool isMaster(const std::string& userId) const { return !m_MasterUserID.empty() && m_MasterUserID == userId; }

private:
    // Fields 0 to 8, which the clan list and the union clan rows share.
    static ClanData FromListedClanFields(AnswerRecord& record);
};

}  // namespace game
