/*
 * Fills a FriendData from the numbered fields of one answer record. Both layouts share positions 0
 * to 18 and end in the same five fields, which start at 19 or, after the list type, at 20. The
 * field count is checked before any field is read; a bad number is noted in the record and
 * reported once, by failed() at the end.
 */
#include "social/FriendRecordReader.h"

#include "core/AnswerRecords.h"
#include "text/Parse.h"

namespace game {

// When this returns false after the count check, data is already partly filled and must be thrown
// away, as ReadAll does.
bool FriendRecordReader::Read(AnswerRecord& record, FriendData& data) {
    if (!record.Require(kFieldCount)) return false;
    ReadCommon(record, data);
    ReadUnionAndPrince(record, data, 19);
    return !record.failed();
}

bool FriendRecordReader::ReadOtherUser(AnswerRecord& record, FriendData& data, int& listType) {
    if (!record.Require(kOtherUserFieldCount)) return false;
    ReadCommon(record, data);
    listType = record.Int(kListTypeField);
    ReadUnionAndPrince(record, data, kListTypeField + 1);
    return !record.failed();
}

// Parses the text itself instead of calling record.Int, so that looking ahead leaves the record's
// failed state alone.
int FriendRecordReader::ListTypeOf(AnswerRecord& record) {
    if (record.size() < kOtherUserFieldCount) return -1;
    return text::Parse<int>(record.Text(kListTypeField), -1);
}

void FriendRecordReader::ReadCommon(AnswerRecord& record, FriendData& data) {
    data.m_UserID = record.Text(0);
    data.m_UserName = record.Text(1);
    data.m_ClanLevel = record.Int(2);
    data.m_ClanName = record.Text(3);
    data.m_Exp = record.Float(4);
    data.m_ExpCharTableIndex = record.Int(5);
    data.m_ExpCharCurGrade = record.Int(6);
    data.m_AzitBattleAttackPoint = record.Long(7);
    data.m_LastEnterAzitBattleUniqueIndex = record.Int(8);
    data.m_AzitBattleEnterCnt = record.Int(9);
    data.m_ClanJoinDay = record.Text(10);
    data.m_iLastConnectTime = record.Int(11);
    data.m_MaxBattleRating = record.Int(12);
    data.m_CurBattleRating = record.Int(13);
    data.m_CurSelectedChar = record.Text(14);
    data.m_strChar4Infos = record.Text(15);
    // Set even when field 15 is empty: it tells that the record carried the field.
    data.m_HasChar4Infos = true;
    data.m_CurPrincessCostumIndex = record.Int(16);
    data.m_ArtifactState = record.Text(17);
    data.m_FriendMessage = record.Text(18);
}

void FriendRecordReader::ReadUnionAndPrince(AnswerRecord& record, FriendData& data, std::size_t first) {
    data.m_UnionIndex = record.Int(first);
    data.m_UnionLevel = record.Int(first + 1);
    data.m_UnionName = record.Text(first + 2);
    data.m_iPrinceATKLevel = record.Int(first + 3);
    data.m_iPrinceHPLevel = record.Int(first + 4);
}

bool FriendRecordReader::ReadAll(const std::string& body, std::vector<FriendData>& out) {
    AnswerRecords records = AnswerRecords::Parse(body);
    std::vector<FriendData> read;
    read.reserve(records.size());
    for (AnswerRecord& record : records) {
        FriendData data;
        if (Read(record, data)) read.push_back(std::move(data));
    }
    // Three records with one damaged give two entries and true; a body without records gives an
    // empty list and true. On success out is replaced, not added to.
    if (read.empty() && !records.empty()) return false;
    out = std::move(read);
    return true;
}

}  // namespace game
