/*
 * Builds union records from server answers and resets the player's own. The three factories read
 * by position, and each answer has its own layout: field 5 is the points in one and the member
 * count in another. Members an answer lacks keep their defaults, so a union list row has no master
 * id and isMaster is false for it.
 */
#include "union/UnionData.h"

#include "core/AnswerRecords.h"

namespace game {

void UnionData::ResetUnionInfo() {
    // Both values are saved before the whole object is overwritten with defaults, then put back.
    const std::int32_t lastConnect = m_iLastConnectTime;
    std::string notice = std::move(m_UnionNotice);
    *this = UnionData();
    m_iLastConnectTime = lastConnect;
    m_UnionNotice = std::move(notice);
}

UnionData UnionData::FromMyUnionInfoRecord(AnswerRecord& record) {
    UnionData data;
    // With too few fields the default record is returned, its index still -1, so callers must
    // check the record's failure state.
    if (!record.Require(kMyUnionInfoFieldCount)) return data;
    data.m_UnionIndex = record.Int(0);
    data.m_UnionName = record.Text(1);
    data.m_UnionSecurityCode = record.Int(2);
    data.m_UnionCreateDay = record.Text(3);
    data.m_UnionLevel = record.Int(4);
    data.m_UnionPoint = record.Int(5);
    data.m_MemberCnt = record.Int(6);
    data.m_MasterUserID = record.Text(7);
    data.m_MasterUserNickName = record.Text(8);
    data.m_UnionNotice = record.Text(9);
    return data;
}

UnionData UnionData::FromUnionListRecord(AnswerRecord& record) {
    UnionData data;
    if (!record.Require(kUnionListFieldCount)) return data;
    data.m_UnionIndex = record.Int(0);
    data.m_UnionName = record.Text(1);
    data.m_UnionCreateDay = record.Text(2);
    data.m_UnionLevel = record.Int(3);
    data.m_UnionPoint = record.Int(4);
    data.m_MemberCnt = record.Int(5);
    data.m_iLastConnectTime = record.Int(6);
    data.m_MasterUserNickName = record.Text(7);
    return data;
}

UnionData UnionData::FromUnionRaidSiteRecord(AnswerRecord& record) {
    UnionData data;
    if (!record.Require(kUnionRaidSiteFieldCount)) return data;
    data.m_UnionIndex = record.Int(0);
    data.m_MasterUserNickName = record.Text(1);
    data.m_UnionPoint = record.Int(2);
    data.m_MemberCnt = record.Int(3);
    // Hit points are read as 64-bit values, unlike the other numbers of this record.
    data.m_CurRegAttackUnionRaidLeftHP = record.Long(4);
    data.m_CurRegAttackUnionRaidMaxHP = record.Long(5);
    data.m_CurRegUnionRaidAttackMemberCnt = record.Int(6);
    data.m_UnionLevel = record.Int(7);
    data.m_UnionName = record.Text(8);
    return data;
}

}  // namespace game
