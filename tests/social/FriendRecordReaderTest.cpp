// The two other-player record layouts: every position lands in its field, the
// 25-field one carries the list type at 19, and bad records are refused.

#include "social/FriendRecordReader.h"

#include <gtest/gtest.h>

#include "core/AnswerRecords.h"

namespace game {
namespace {

// All 24 values differ from one another, so two swapped positions show up as a wrong field.
// Position 7 is larger than 32 bits can hold.
std::vector<std::string> Fields24() {
    return {"id", "nick", "3", "clan", "2.5", "10", "4", "9000000000", "8", "2", "2024-01-01", "77", "500",
            "450", "1,2", "1,100,0,1|", "6", "0,1", "hi", "12", "5", "union", "7", "9"};
}

// Both layouts are checked against this one list, because they must give the same data once the
// list type is taken out.
void ExpectFields(const FriendData& d) {
    EXPECT_EQ(d.m_UserID, "id");
    EXPECT_EQ(d.m_UserName, "nick");
    EXPECT_EQ(d.m_ClanLevel, 3);
    EXPECT_EQ(d.m_ClanName, "clan");
    EXPECT_FLOAT_EQ(d.m_Exp, 2.5f);
    EXPECT_EQ(d.m_ExpCharTableIndex, 10);
    EXPECT_EQ(d.m_ExpCharCurGrade, 4);
    EXPECT_EQ(d.m_AzitBattleAttackPoint, 9000000000LL);
    EXPECT_EQ(d.m_LastEnterAzitBattleUniqueIndex, 8);
    EXPECT_EQ(d.m_AzitBattleEnterCnt, 2);
    EXPECT_EQ(d.m_ClanJoinDay, "2024-01-01");
    EXPECT_EQ(d.m_iLastConnectTime, 77);
    EXPECT_EQ(d.m_MaxBattleRating, 500);
    EXPECT_EQ(d.m_CurBattleRating, 450);
    EXPECT_EQ(d.m_CurSelectedChar, "1,2");
    EXPECT_EQ(d.m_strChar4Infos, "1,100,0,1|");
    // This flag has no position of its own in the record; reading the text at position 15 must
    // also set it.
    EXPECT_TRUE(d.m_HasChar4Infos);
    EXPECT_EQ(d.m_CurPrincessCostumIndex, 6);
    EXPECT_EQ(d.m_ArtifactState, "0,1");
    EXPECT_EQ(d.m_FriendMessage, "hi");
    EXPECT_EQ(d.m_UnionIndex, 12);
    EXPECT_EQ(d.m_UnionLevel, 5);
    EXPECT_EQ(d.m_UnionName, "union");
    EXPECT_EQ(d.m_iPrinceATKLevel, 7);
    EXPECT_EQ(d.m_iPrinceHPLevel, 9);
    // Neither layout carries these two, so they keep their default of 0 after a successful read.
    EXPECT_EQ(d.m_ClanIndex, 0);
    EXPECT_EQ(d.m_PvPPoint, 0);
}

TEST(FriendRecordReaderTest, TheFriendLayoutFillsEveryField) {
    AnswerRecord record(Fields24());
    FriendData data;
    ASSERT_TRUE(FriendRecordReader::Read(record, data));
    ExpectFields(data);
}

TEST(FriendRecordReaderTest, TheOtherUserLayoutCarriesTheListTypeAtNineteen) {
    std::vector<std::string> fields = Fields24();
    // The insert moves the last five values to positions 20 to 24. A reader that kept to the
    // shorter layout would take the 3 for the union index.
    fields.insert(fields.begin() + 19, "3");
    AnswerRecord record(fields);
    FriendData data;
    int listType = -1;
    ASSERT_TRUE(FriendRecordReader::ReadOtherUser(record, data, listType));
    EXPECT_EQ(listType, 3);
    ExpectFields(data);
}

// One bad number refuses the whole record. Besides plain words, that covers an empty text, a
// fraction in an integer field (9.5) and a value too large for 32 bits (99999999999 at position
// 13).
TEST(FriendRecordReaderTest, ShortRecordsAndNonNumbersAreRefused) {
    const struct {
        std::size_t position;
        std::string value;
    } cases[] = {{2, "x"}, {4, "fast"}, {7, "1e99"}, {11, ""}, {23, "9.5"}, {13, "99999999999"}};
    for (const auto& c : cases) {
        std::vector<std::string> fields = Fields24();
        fields[c.position] = c.value;
        AnswerRecord record(fields);
        FriendData data;
        EXPECT_FALSE(FriendRecordReader::Read(record, data)) << c.position << "=" << c.value;
    }
    std::vector<std::string> shortFields = Fields24();
    shortFields.pop_back();
    AnswerRecord shortRecord(shortFields);
    FriendData data;
    EXPECT_FALSE(FriendRecordReader::Read(shortRecord, data));
    // The one entry put in beforehand shows that a failed ReadAll leaves the caller's list alone.
    std::vector<FriendData> out(1);
    EXPECT_FALSE(FriendRecordReader::ReadAll("a`b&", out));
    EXPECT_EQ(out.size(), 1u);  // untouched
}

// The type is returned as it stands, even a 7, and -1 means it could not be read. The record must
// not be marked as failed, so that it can still be read in full afterwards.
TEST(FriendRecordReaderTest, TheListTypeIsLookedAtWithoutFailingTheRecord) {
    const struct {
        std::string listType;
        std::size_t dropFields;
        int expected;
    } cases[] = {{"0", 0, 0}, {"3", 0, 3}, {"7", 0, 7}, {"x", 0, -1}, {"", 0, -1}, {"1", 1, -1}, {"2", 24, -1}};
    for (const auto& c : cases) {
        std::vector<std::string> fields = Fields24();
        fields.insert(fields.begin() + 19, c.listType);
        // Fields are cut from the end after the type went in. Dropping one leaves 24 fields with
        // the type still at 19, and the answer is -1 all the same: the full length is required.
        fields.resize(fields.size() - c.dropFields);
        AnswerRecord record(fields);
        EXPECT_EQ(FriendRecordReader::ListTypeOf(record), c.expected) << c.listType << " less " << c.dropFields;
        EXPECT_FALSE(record.failed()) << c.listType << " less " << c.dropFields;
    }
}

}  // namespace
}  // namespace game
