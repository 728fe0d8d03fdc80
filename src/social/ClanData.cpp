/*
 * Builds clan records from server answers and can empty one to the clan-less state. The builders
 * read fields by position, so their numbers have to follow the order of the answer they serve.
 * They check the field count first, except the shared reader of fields 0 to 8, which leaves that
 * to its two callers. Fields an answer does not carry keep their defaults.
 */
#include "social/ClanData.h"

#include "core/AnswerRecords.h"

namespace game {

// The values to keep are set aside first because assigning a fresh ClanData overwrites every
// field; without that the union index, for one, would fall back to -1. The join day and the azit
// battle counters are cleared too.
void ClanData::ResetClanInfo() {
    const std::string notice = std::move(m_ClanNotice);
    const std::int32_t unionIndex = m_UnionIndex;
    const std::int32_t unionLevel = m_UnionLevel;
    const std::string unionName = std::move(m_UnionName);
    const std::int32_t lastConnect = m_iLastConnectTime;
    *this = ClanData();
    m_ClanNotice = notice;
    m_UnionIndex = unionIndex;
    m_UnionLevel = unionLevel;
    m_UnionName = unionName;
    m_iLastConnectTime = lastConnect;
}

ClanData ClanData::FromMyClanInfoRecord(AnswerRecord& record) {
    ClanData clan;
    // A record that fails the count check gives back a default object with clan index -1.
    if (!record.Require(kMyClanInfoFieldCount)) return clan;
    clan.m_ClanIndex = record.Int(0);
    clan.m_ClanName = record.Text(1);
    clan.m_ClanSecurityCode = record.Int(2);
    clan.m_ClanCreateDay = record.Text(3);
    clan.m_ClanLevel = record.Int(4);
    clan.m_ClanPoint = record.Int(5);
    clan.m_MemberCnt = record.Int(6);
    clan.m_MasterUserID = record.Text(7);
    clan.m_MasterUserNickName = record.Text(8);
    clan.m_CurRegAzitBattleUniqueIndex = record.Int(9);
    clan.m_CurRegAttackAzitIndex = record.Int(10);
    clan.m_CurRegAttackAzitLeftHP = record.Long(11);
    clan.m_CurRegAzitAttackMemberCnt = record.Int(12);
    clan.m_CurRegUnionAzitBattleUniqueIndex = record.Int(13);
    clan.m_CurRegAttackUnionAzitIndex = record.Int(14);
    clan.m_CurRegAttackUnionAzitLeftHP = record.Long(15);
    clan.m_CurRegUnionAzitAttackMemberCnt = record.Int(16);
    clan.m_HaveAzitIndex = record.Int(17);
    clan.m_ClanNotice = record.Text(18);
    clan.m_UnionIndex = record.Int(19);
    clan.m_UnionLevel = record.Int(20);
    clan.m_UnionName = record.Text(21);
    return clan;
}

ClanData ClanData::FromAzitSiteRecord(AnswerRecord& record) {
    ClanData clan;
    if (!record.Require(kAzitSiteFieldCount)) return clan;
    clan.m_ClanIndex = record.Int(0);
    clan.m_ClanName = record.Text(1);
    clan.m_MasterUserNickName = record.Text(2);
    clan.m_ClanLevel = record.Int(3);
    clan.m_ClanPoint = record.Int(4);
    clan.m_MemberCnt = record.Int(5);
    clan.m_CurRegAttackAzitLeftHP = record.Long(6);
    // The maximum HP is read here only; a "myclaninfo" record does not carry it and leaves it 0.
    clan.m_CurRegAttackAzitMaxHP = record.Long(7);
    clan.m_CurRegAzitAttackMemberCnt = record.Int(8);
    clan.m_UnionIndex = record.Int(9);
    clan.m_UnionLevel = record.Int(10);
    clan.m_UnionName = record.Text(11);
    return clan;
}

// The master's user id is not among these fields, so isMaster is false for rows built from them.
ClanData ClanData::FromListedClanFields(AnswerRecord& record) {
    ClanData clan;
    clan.m_ClanIndex = record.Int(0);
    clan.m_ClanName = record.Text(1);
    clan.m_ClanCreateDay = record.Text(2);
    clan.m_ClanLevel = record.Int(3);
    clan.m_ClanPoint = record.Int(4);
    clan.m_MemberCnt = record.Int(5);
    clan.m_iLastConnectTime = record.Int(6);
    clan.m_MasterUserNickName = record.Text(7);
    clan.m_HaveAzitIndex = record.Int(8);
    return clan;
}

ClanData ClanData::FromClanListRecord(AnswerRecord& record) {
    if (!record.Require(kClanListFieldCount)) return ClanData();
    ClanData clan = FromListedClanFields(record);
    clan.m_UnionIndex = record.Int(9);
    clan.m_UnionLevel = record.Int(10);
    clan.m_UnionName = record.Text(11);
    return clan;
}

ClanData ClanData::FromUnionClanRecord(AnswerRecord& record) {
    if (!record.Require(kUnionClanFieldCount)) return ClanData();
    ClanData clan = FromListedClanFields(record);
    // Field 10 is the union name here but the union level in a clan list record, so the level
    // stays 0 in these rows.
    clan.m_UnionIndex = record.Int(9);
    clan.m_UnionName = record.Text(10);
    return clan;
}

}  // namespace game
