/*
 * Checks how a clan record is filled from two kinds of server answer, and how it is reset and
 * compared with a player id. The text is first split by AnswerRecords; a ClanData factory then
 * reads one record's fields in their fixed order. Trouble while reading is noted on the record and
 * not in the returned clan, so failed() means something only after the factory has run, and
 * callers must ask it before using the values.
 */
#include "social/ClanData.h"

#include <gtest/gtest.h>

#include "core/AnswerRecords.h"

namespace game {
namespace {

// Backticks separate the fields and & ends the record. Both HP values exceed the 32-bit range, so
// reading them through an int would fail the test. Neighbouring fields differ, so swapping two of
// them shows up.
const char* kMyClanInfo =
    "77`Wolves`4242`2026-01-02`3`250`4`master-id`Boss`11`2`9000000000`6`12`3`8000000000`7`0`Be kind`5`2`North&";

TEST(ClanDataTest, ANewRecordHasNoClanNoAzitAndNoUnion) {
    ClanData clan;
    // -1 stands for "none" because 0 is a value the server can send: the sample record carries 0
    // as m_HaveAzitIndex.
    EXPECT_EQ(clan.m_ClanIndex, -1);
    EXPECT_EQ(clan.m_HaveAzitIndex, -1);
    EXPECT_EQ(clan.m_UnionIndex, -1);
    EXPECT_EQ(clan.m_ClanPoint, 0);
    EXPECT_TRUE(clan.m_ClanName.empty());
}

TEST(ClanDataTest, TheMyClanInfoRecordFillsItsTwentyTwoFieldsAndNothingElse) {
    AnswerRecords records = AnswerRecords::Parse(kMyClanInfo);
    ASSERT_EQ(records.size(), 1u);
    ClanData clan = ClanData::FromMyClanInfoRecord(records[0]);
    ASSERT_FALSE(records[0].failed());
    EXPECT_EQ(clan.m_ClanIndex, 77);
    EXPECT_EQ(clan.m_ClanName, "Wolves");
    EXPECT_EQ(clan.m_ClanSecurityCode, 4242);
    EXPECT_EQ(clan.m_ClanCreateDay, "2026-01-02");
    EXPECT_EQ(clan.m_ClanLevel, 3);
    EXPECT_EQ(clan.m_ClanPoint, 250);
    EXPECT_EQ(clan.m_MemberCnt, 4);
    EXPECT_EQ(clan.m_MasterUserID, "master-id");
    EXPECT_EQ(clan.m_MasterUserNickName, "Boss");
    EXPECT_EQ(clan.m_CurRegAzitBattleUniqueIndex, 11);
    EXPECT_EQ(clan.m_CurRegAttackAzitIndex, 2);
    EXPECT_EQ(clan.m_CurRegAttackAzitLeftHP, 9000000000LL);
    EXPECT_EQ(clan.m_CurRegAzitAttackMemberCnt, 6);
    EXPECT_EQ(clan.m_CurRegUnionAzitBattleUniqueIndex, 12);
    EXPECT_EQ(clan.m_CurRegAttackUnionAzitIndex, 3);
    EXPECT_EQ(clan.m_CurRegAttackUnionAzitLeftHP, 8000000000LL);
    EXPECT_EQ(clan.m_CurRegUnionAzitAttackMemberCnt, 7);
    EXPECT_EQ(clan.m_HaveAzitIndex, 0);
    EXPECT_EQ(clan.m_ClanNotice, "Be kind");
    EXPECT_EQ(clan.m_UnionIndex, 5);
    EXPECT_EQ(clan.m_UnionLevel, 2);
    EXPECT_EQ(clan.m_UnionName, "North");
    // Not carried by the record: new-record values.
    EXPECT_EQ(clan.m_ClanRanking, 0);
    EXPECT_EQ(clan.m_iLastConnectTime, 0);
    EXPECT_EQ(clan.m_CurRegAttackAzitMaxHP, 0);
    EXPECT_TRUE(clan.m_ClanJoinDay.empty());
    EXPECT_EQ(clan.m_AzitBattlePoint, 0);
}

TEST(ClanDataTest, DamagedRecordsAreMarkedFailed) {
    // The first record has 3 of the 22 fields. The other two have all 22, so it is the content
    // that fails them: a letter where the index belongs, and a twelfth field of 20 digits, above
    // the 64-bit maximum of 9223372036854775807.
    const char* cases[] = {
        "77`Wolves`4242&",                                                                // too short
        "x`Wolves`4242`d`3`250`4`m`B`11`2`9`6`12`3`8`7`0`n`5`2`N&",                       // index not a number
        "77`Wolves`4242`d`3`250`4`m`B`11`2`99999999999999999999`6`12`3`8`7`0`n`5`2`N&",   // HP out of range
    };
    for (const char* body : cases) {
        AnswerRecords records = AnswerRecords::Parse(body);
        ASSERT_EQ(records.size(), 1u) << body;
        // The returned clan is dropped on purpose: the failure is read from the record.
        ClanData::FromMyClanInfoRecord(records[0]);
        EXPECT_TRUE(records[0].failed()) << body;
    }
}

TEST(ClanDataTest, TheClanListRecordFillsItsTwelveFields) {
    // The list record has its own order and is not a shortened my-clan record: the creation day is
    // third here, not fourth, as no security code comes before it. The code and the master's id
    // are absent and keep their new-record values.
    AnswerRecords records = AnswerRecords::Parse("9`Cats`2025-05-05`4`120`3`1000`Tom`1`6`2`Alliance&");
    ClanData clan = ClanData::FromClanListRecord(records[0]);
    ASSERT_FALSE(records[0].failed());
    EXPECT_EQ(clan.m_ClanIndex, 9);
    EXPECT_EQ(clan.m_ClanName, "Cats");
    EXPECT_EQ(clan.m_ClanCreateDay, "2025-05-05");
    EXPECT_EQ(clan.m_ClanLevel, 4);
    EXPECT_EQ(clan.m_ClanPoint, 120);
    EXPECT_EQ(clan.m_MemberCnt, 3);
    EXPECT_EQ(clan.m_iLastConnectTime, 1000);
    EXPECT_EQ(clan.m_MasterUserNickName, "Tom");
    EXPECT_EQ(clan.m_HaveAzitIndex, 1);
    EXPECT_EQ(clan.m_UnionIndex, 6);
    EXPECT_EQ(clan.m_UnionLevel, 2);
    EXPECT_EQ(clan.m_UnionName, "Alliance");
    EXPECT_EQ(clan.m_ClanSecurityCode, 0);
    EXPECT_TRUE(clan.m_MasterUserID.empty());
}

TEST(ClanDataTest, ResetKeepsTheNoticeTheUnionAndTheLastConnection) {
    AnswerRecords records = AnswerRecords::Parse(kMyClanInfo);
    ClanData clan = ClanData::FromMyClanInfoRecord(records[0]);
    // The my-clan record does not carry these four, so they are set by hand; otherwise the checks
    // after the reset would find default values whether or not it touched them.
    clan.m_iLastConnectTime = 5;
    clan.m_ClanJoinDay = "2026-01-03";
    clan.m_AzitBattlePoint = 99;
    clan.m_ClanRanking = 4;
    clan.ResetClanInfo();
    EXPECT_EQ(clan.m_ClanIndex, -1);
    EXPECT_EQ(clan.m_HaveAzitIndex, -1);
    EXPECT_TRUE(clan.m_ClanName.empty());
    EXPECT_TRUE(clan.m_MasterUserID.empty());
    EXPECT_TRUE(clan.m_ClanJoinDay.empty());
    EXPECT_EQ(clan.m_ClanSecurityCode, 0);
    EXPECT_EQ(clan.m_ClanRanking, 0);
    EXPECT_EQ(clan.m_CurRegAttackAzitLeftHP, 0);
    EXPECT_EQ(clan.m_AzitBattlePoint, 0);
    EXPECT_EQ(clan.m_ClanNotice, "Be kind");
    EXPECT_EQ(clan.m_UnionIndex, 5);
    EXPECT_EQ(clan.m_UnionLevel, 2);
    EXPECT_EQ(clan.m_UnionName, "North");
    EXPECT_EQ(clan.m_iLastConnectTime, 5);
}

TEST(ClanDataTest, TheMasterRuleComparesPlayerIdsAndNeverMatchesAnEmptyId) {
    ClanData clan;
    // A new clan has an empty master id, so a plain comparison would make a player with an empty
    // id its master.
    EXPECT_FALSE(clan.isMaster(""));
    clan.m_MasterUserID = "p1";
    EXPECT_TRUE(clan.isMaster("p1"));
    EXPECT_FALSE(clan.isMaster("p2"));
}

}  // namespace
}  // namespace game
