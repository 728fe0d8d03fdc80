// The lists of other players keyed by user id: an answer's records replace the
// entries of their ids and go to the end in answer order, the last record of an
// id standing for it.

#include "social/FriendListById.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

FriendData Player(const std::string& id, const std::string& name) {
    FriendData data;
    data.m_UserID = id;
    data.m_UserName = name;
    return data;
}

// "id:name" per entry, in list order.
std::vector<std::string> Entries(const std::vector<FriendData>& list) {
    std::vector<std::string> entries;
    for (const FriendData& data : list) entries.push_back(data.m_UserID + ":" + data.m_UserName);
    return entries;
}

std::vector<FriendData> Players(const std::vector<std::string>& entries) {
    std::vector<FriendData> players;
    for (const std::string& entry : entries) {
        const std::size_t colon = entry.find(':');
        players.push_back(Player(entry.substr(0, colon), entry.substr(colon + 1)));
    }
    return players;
}

struct Case {
    std::vector<std::string> list, records, expected;
};

// ReplaceAll gives the expected list, as Replace record by record does.
void ExpectReplaceAll(const Case& c) {
    std::vector<FriendData> list = Players(c.list);
    FriendListById::ReplaceAll(list, Players(c.records));
    EXPECT_EQ(Entries(list), c.expected) << ::testing::PrintToString(c.records);

    std::vector<FriendData> oneByOne = Players(c.list);
    for (FriendData& record : Players(c.records)) FriendListById::Replace(oneByOne, std::move(record));
    EXPECT_EQ(Entries(oneByOne), c.expected) << ::testing::PrintToString(c.records);
}

TEST(FriendListByIdTest, ReplaceAllActsAsReplaceForEachRecordInOrder) {
    const Case cases[] = {
        {{}, {}, {}},
        {{"a:1", "b:1"}, {}, {"a:1", "b:1"}},
        {{}, {"a:2", "b:2"}, {"a:2", "b:2"}},
        {{"a:1", "b:1", "c:1"}, {"b:2"}, {"a:1", "c:1", "b:2"}},
        {{"a:1", "b:1"}, {"b:2", "a:2"}, {"b:2", "a:2"}},
        // An id twice in one answer: the later record stands, in the later place.
        {{"a:1", "b:1"}, {"a:2", "c:2", "a:3"}, {"b:1", "c:2", "a:3"}},
        {{}, {"x:1", "x:2", "x:3"}, {"x:3"}},
        // Ids are compared as exact text.
        {{"A:1", "a :1"}, {"a:2"}, {"A:1", "a :1", "a:2"}},
        {{"a:1", "b:1", "c:1", "d:1"}, {"d:2", "b:2", "e:2", "b:3"}, {"a:1", "c:1", "d:2", "e:2", "b:3"}},
    };
    for (const Case& c : cases) ExpectReplaceAll(c);
}

// A list opened again comes back with the same ids in the same order: the
// answer takes the list's place.  Near misses (one id more or less, an id of
// another letter case) keep the entries the answer does not name.
TEST(FriendListByIdTest, ReplaceAllOfTheListsOwnIdsInOrder) {
    const Case cases[] = {
        {{"a:1", "b:1", "c:1"}, {"a:2", "b:2", "c:2"}, {"a:2", "b:2", "c:2"}},
        {{"a:1", "b:1"}, {"a:2", "b:2", "c:2"}, {"a:2", "b:2", "c:2"}},
        {{"a:1", "b:1", "c:1"}, {"a:2", "b:2"}, {"c:1", "a:2", "b:2"}},
        {{"a:1", "b:1"}, {"a:2", "B:2"}, {"b:1", "a:2", "B:2"}},
    };
    for (const Case& c : cases) ExpectReplaceAll(c);
}

TEST(FriendListByIdTest, ReplaceAllOfALongAnswerKeepsOneEntryPerId) {
    std::vector<FriendData> list;
    std::vector<FriendData> records;
    for (int i = 0; i < 300; ++i) list.push_back(Player("id-" + std::to_string(i), "old"));
    for (int i = 0; i < 600; ++i) records.push_back(Player("id-" + std::to_string(i % 400 + 200), std::to_string(i)));
    FriendListById::ReplaceAll(list, std::move(records));
    ASSERT_EQ(list.size(), 600u);  // ids 0..599, each once
    for (int i = 0; i < 200; ++i) EXPECT_EQ(list[i].m_UserID, "id-" + std::to_string(i));
    // Records 200..599 stand (ids 400..599 then 200..399), each the last of its id.
    for (int i = 200; i < 600; ++i) {
        EXPECT_EQ(list[i].m_UserName, std::to_string(i));
        EXPECT_EQ(list[i].m_UserID, "id-" + std::to_string(i % 400 + 200));
    }
}

}  // namespace
}  // namespace game
