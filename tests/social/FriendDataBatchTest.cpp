// A batch reads each answer into the entries its list gave up for the answer
// before: an entry handed out again is a new record, whatever it held.

#include "social/FriendDataBatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/FriendListById.h"

namespace game {
namespace {

FriendData Filled(const std::string& id) {
    FriendData data;
    data.m_UserID = id;
    data.m_UserName = "a nickname long enough to live on the heap";
    data.m_strChar4Infos = "1,101,0,1|2,102,0,1|3,103,0,1";
    data.m_Exp = 1.5f;
    data.m_TotalRaidDamage = 99;
    data.m_HasChar4Infos = true;
    data.m_RaidDisable = true;
    data.m_RandomRaidBattleEnterCnt = 7;
    return data;
}

void ExpectNewRecord(const FriendData& entry) {
    const FriendData fresh;
    EXPECT_EQ(entry.m_UserID, fresh.m_UserID);
    EXPECT_EQ(entry.m_UserName, fresh.m_UserName);
    EXPECT_EQ(entry.m_strChar4Infos, fresh.m_strChar4Infos);
    EXPECT_EQ(entry.m_Exp, fresh.m_Exp);
    EXPECT_EQ(entry.m_TotalRaidDamage, fresh.m_TotalRaidDamage);
    EXPECT_EQ(entry.m_HasChar4Infos, fresh.m_HasChar4Infos);
    EXPECT_EQ(entry.m_RaidDisable, fresh.m_RaidDisable);
    EXPECT_EQ(entry.m_RandomRaidBattleEnterCnt, fresh.m_RandomRaidBattleEnterCnt);
}

std::vector<std::string> Ids(const std::vector<FriendData>& list) {
    std::vector<std::string> ids;
    for (const FriendData& data : list) ids.push_back(data.m_UserID);
    return ids;
}

TEST(FriendDataBatchTest, EveryEntryHandedOutIsANewRecordAndTheListTakesTheRecordsInOrder) {
    std::vector<FriendData> list;
    FriendDataBatch batch;
    for (int answer = 0; answer < 3; ++answer) {
        // Three records, the second of them damaged; the answers come again
        // with the same ids, as a list opened again does.
        batch.Begin(3);
        for (const char* id : {"a", "x", "b"}) {
            FriendData& entry = batch.Next();
            ExpectNewRecord(entry);
            entry = Filled(id);
            if (std::string(id) == "x") batch.DropLast();
        }
        FriendListById::ReplaceAllFrom(list, batch.Records());
        EXPECT_EQ(Ids(list), (std::vector<std::string>{"a", "b"}));
        // The list's owner changes its entries between answers.
        for (FriendData& entry : list) entry.m_TotalRaidDamage = 1000 + answer;
    }
    // A shorter answer: the batch gives the one record only.
    batch.Begin(1);
    batch.Next() = Filled("b");
    FriendListById::ReplaceAllFrom(list, batch.Records());
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list[0].m_TotalRaidDamage, 1002);  // not in the answer: left as it was
    EXPECT_EQ(list[1].m_TotalRaidDamage, 99);
}

}  // namespace
}  // namespace game
