// The friend list: list rules, last-connect texts, the friend requests over
// real HTTP and their answers, and "otheruserinfo" records reaching the lists.

#include "social/FriendManager.h"

#include <chrono>
#include <functional>

#include "SocialFixture.h"
#include "core/FriendType.h"
#include "core/PHPServerLayer.h"
#include "server/Fault.h"
#include "social/OtherFriendManager.h"
#include "social/SearchFriendListWindow.h"
#include "text/Format.h"

namespace game {
namespace {

// Only the id and experience are set; the other fields keep their FriendData defaults, so an entry
// replaced by a server record can be told apart by its name.
FriendData Friend(const std::string& id, float exp = 0) {
    FriendData f;
    f.m_UserID = id;
    f.m_Exp = exp;
    return f;
}

class FriendManagerTest : public SocialFixture {
protected:
    FriendManager& friends() { return *Main::m_FriendManager; }
    // Ids come back in list order with duplicates kept, so one comparison checks the order, the
    // content and that no player is listed twice.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const FriendData& f : friends().m_FriendList) ids.push_back(f.m_UserID);
        return ids;
    }
};

// Adding a, b and then a again erases the old a and appends the new one, which gives b, a with the
// newer experience of 5. Ids are compared with case, and removing an id that is not listed ("zzz")
// leaves the list as it was.
TEST_F(FriendManagerTest, AddFriendReplacesTheSameIdAtTheEndAndRemoveTakesTheFirst) {
    friends().AddFriend(Friend("a"));
    friends().AddFriend(Friend("b"));
    friends().AddFriend(Friend("a", 5));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b", "a"}));
    EXPECT_FLOAT_EQ(friends().m_FriendList.back().m_Exp, 5);
    EXPECT_TRUE(friends().isFriend("a"));
    EXPECT_FALSE(friends().isFriend("A"));
    friends().RemoveFriend("zzz");
    friends().RemoveFriend("b");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a"}));
}

// The result is a three-way comparison turned round: 1 when the first has less experience, so it
// belongs after the second. Equal experience gives 0 even though the ids differ, so the id is no
// tie-breaker.
TEST_F(FriendManagerTest, ListSortPutsHigherExperienceFirst) {
    EXPECT_EQ(FriendManager::ListSort(Friend("a", 1), Friend("b", 2)), 1);
    EXPECT_EQ(FriendManager::ListSort(Friend("a", 2), Friend("b", 1)), -1);
    EXPECT_EQ(FriendManager::ListSort(Friend("a", 2), Friend("b", 2)), 0);
    EXPECT_EQ(OtherFriendManager::ListSort(Friend("a", 1), Friend("b", 2)), 1);
}

TEST_F(FriendManagerTest, FriendLimitStartsAtOne) {
    FriendManager fresh;
    EXPECT_EQ(fresh.m_ServerFriendMaxCnt, 1);
}

// Below 60 seconds the text is "just now", below 3600 whole minutes, below 86400 whole hours, then
// whole days. Fractions are cut, not rounded: 3599 / 60 gives 59 minutes and 200000 / 86400 gives
// 2 days. A negative span, when the server clock is behind the stored time, also reads as "just
// now".
TEST_F(FriendManagerTest, LastConnectTextByElapsedSeconds) {
    const struct {
        double elapsed;
        std::string text;
    } cases[] = {
        {0, "방금전"},           {59, "방금전"},          {60, "1분전"},    {3599, "59분전"},
        {3600, "1시전"},         {86399, "23시전"},       {86400, "1일전"}, {200000, "2일전"},
        {-500, "방금전"},        {59.9, "방금전"},        {7260, "2시전"},
    };
    const std::int32_t lastConnect = 1000000;
    for (const auto& c : cases) {
        // The function takes only the last-connect time and reads the present from this global, so
        // it has to be set before each call.
        Main::m_ServerTime = lastConnect + c.elapsed;
        EXPECT_EQ(FriendManager::GetLastConnectTimeString(lastConnect), c.text) << c.elapsed;
    }
}

TEST_F(FriendManagerTest, FriendRequestsSendTheFriendId) {
    // The three requests share one signature, so a table of member pointers can run them through
    // the same checks; what differs is the command name.
    const struct {
        const char* command;
        engine::Task (FriendManager::*request)(std::string);
    } cases[] = {{"requestfriend", &FriendManager::REQ_RequestFriend},
                 {"addfriend", &FriendManager::REQ_AddFriend},
                 {"removefriend", &FriendManager::REQ_RemoveFriend}};
    for (const auto& c : cases) {
        // "2" is an answer that queues no box, which lets the check after the loop demand an empty
        // queue for all three commands.
        Answer(c.command, "2");
        Run((friends().*c.request)("friend-9"));
        const auto sent = Sent(c.command);
        ASSERT_EQ(sent.size(), 1u) << c.command;
        EXPECT_EQ(sent[0].Value("UserID"), "me");
        EXPECT_EQ(sent[0].Value("FriendID"), "friend-9");
    }
    EXPECT_TRUE(Queued().empty());
}

// "0" shows one box with an empty text, "12" and "13" show their numbered messages, and "2" and
// "-1" stay silent. Each code is handed back unchanged, and the record in the body is not used for
// these codes.
TEST_F(FriendManagerTest, RequestFriendAnswersShowTheirMessages) {
    const struct {
        std::string result;
        std::vector<std::string> boxes;
    } cases[] = {{"0", {""}}, {"12", {Message(119)}}, {"13", {Message(120)}}, {"2", {}}, {"-1", {}}};
    for (const auto& c : cases) {
        // Boxes pile up in the queue, so it is emptied per case; otherwise a silent code would
        // seem to show the box of the case before.
        ClearQueued();
        EXPECT_EQ(friends().RES_RequestFriend(c.result, "x`y&"), c.result);
        EXPECT_EQ(Queued(), c.boxes) << c.result;
    }
}

// Each record is id`name&: the id picks the player to drop from the search result, the name goes
// into message 121. Of a, b and c, only b was not asked and stays.
TEST_F(FriendManagerTest, RequestFriendSuccessDropsEachAskedPlayerFromTheSearchAndShowsOneBoxEach) {
    SearchFriendListWindow& search = *Main::m_SearchFriendListWindow;
    search.m_SearchedFriendList = {Friend("a"), Friend("b"), Friend("c")};
    EXPECT_EQ(friends().RES_RequestFriend("1", "a`Alice&c`Carol&"), "1");
    ASSERT_EQ(search.m_SearchedFriendList.size(), 1u);
    EXPECT_EQ(search.m_SearchedFriendList[0].m_UserID, "b");
    EXPECT_EQ(Queued(), (std::vector<std::string>{text::Format(Message(121), "Alice"),
                                                  text::Format(Message(121), "Carol")}));
}

// The list starts as x, w. The record for x removes the old entry and appends the new one (w, x),
// then y follows (w, x, y). The name "Xena" at index 1 proves that the record took the place of
// the bare entry.
TEST_F(FriendManagerTest, AddFriendSuccessAddsEveryRecordReplacingTheSameId) {
    friends().AddFriend(Friend("x"));
    friends().AddFriend(Friend("w"));
    Answer("addfriend", "1", {FriendRecord("x", "Xena"), FriendRecord("y", "Yuri")});
    Run(friends().REQ_AddFriend("y"));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"w", "x", "y"}));  // never listed twice
    EXPECT_EQ(friends().m_FriendList[1].m_UserName, "Xena");
    const FriendData& y = friends().m_FriendList.back();
    EXPECT_EQ(y.m_UserName, "Yuri");
    // The value is above the 32-bit range, so the field and its parsing must both be 64 bits wide.
    EXPECT_EQ(y.m_AzitBattleAttackPoint, 9000000000LL);
    EXPECT_EQ(y.m_iLastConnectTime, 77);
    EXPECT_EQ(y.m_UnionIndex, -1);
    EXPECT_EQ(y.m_iPrinceHPLevel, 2);
    EXPECT_FLOAT_EQ(y.m_Exp, 1.5f);
    EXPECT_EQ(y.m_ClanIndex, 0);  // outside the layout
    EXPECT_EQ(Queued(), (std::vector<std::string>{text::Format(Message(122), "Xena"),
                                                  text::Format(Message(122), "Yuri")}));
}

// A success code whose only record is damaged ends like "0", with one empty-text box. The other
// codes carry a good record, which must still not be added: only "1" lets the body reach the list.
TEST_F(FriendManagerTest, DamagedOrRefusedAddFriendAnswersAddNothing) {
    Fields badNumber = FriendRecord("b");
    // Position 11 holds the last-connect time, which must parse as a number.
    badNumber[11] = "soon";
    const struct {
        std::string result;
        std::string body;
        std::vector<std::string> boxes;
    } cases[] = {
        {"1", devserver::Reply::JoinRecords({badNumber}), {""}},
        {"1", "a`short&", {""}},
        {"0", devserver::Reply::JoinRecords({FriendRecord("a")}), {""}},
        {"2", devserver::Reply::JoinRecords({FriendRecord("a")}), {}},
        {"12", devserver::Reply::JoinRecords({FriendRecord("a")}), {Message(119)}},
    };
    for (const auto& c : cases) {
        ClearQueued();
        friends().RES_AddFriend(c.result, c.body);
        EXPECT_TRUE(friends().m_FriendList.empty()) << c.result << " " << c.body;
        EXPECT_EQ(Queued(), c.boxes) << c.result << " " << c.body;
    }
}

// One readable record is enough for the answer to count as a success: a is added, b is skipped,
// and "1" is returned. The two records queue a single box between them.
TEST_F(FriendManagerTest, ADamagedRecordDropsThatPlayerOnly) {
    Fields badNumber = FriendRecord("b");
    badNumber[11] = "soon";
    ClearQueued();
    EXPECT_EQ(friends().RES_AddFriend("1", devserver::Reply::JoinRecords({FriendRecord("a"), badNumber})), "1");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Queued().size(), 1u);
}

// In "b`a&" the id to remove is a, not the b in front of it. An id that is not in the list does no
// harm. A record without a position one turns the success into "0" with an empty-text box, the
// only box of the whole sequence.
TEST_F(FriendManagerTest, RemoveFriendReadsTheIdAtPositionOne) {
    friends().AddFriend(Friend("a"));
    friends().AddFriend(Friend("b"));
    EXPECT_EQ(friends().RES_RemoveFriend("1", "b`a&nobody`zzz&"), "1");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(friends().RES_RemoveFriend("2", "x`b&"), "2");
    EXPECT_EQ(friends().RES_RemoveFriend("1", "onlyone&"), "0");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Queued(), (std::vector<std::string>{""}));
}

TEST_F(FriendManagerTest, FriendFetchFillsTheListAndRequestRecordsGoToTheRequests) {
    // The number given with each record is its list type: 0 sends it to the friend list, 1 to the
    // friend requests. One answer can therefore fill both managers.
    Answer("otheruserinfo", "1", {OtherUserRecord("f1", 0), OtherUserRecord("r1", 1), OtherUserRecord("f2", 0)});
    Run(friends().GetFriendServerInfo());
    const auto sent = Sent("otheruserinfo");
    ASSERT_EQ(sent.size(), 1u);
    // The "?" fallback separates a field that was sent empty from one that was not sent at all.
    EXPECT_EQ(sent[0].Value("OtherUserIDArray", "?"), "");
    EXPECT_EQ(sent[0].Value("FriendType"), "0");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"f1", "f2"}));
    ASSERT_EQ(Main::m_OtherFriendManager->m_OtherFriendList.size(), 1u);
    EXPECT_EQ(Main::m_OtherFriendManager->m_OtherFriendList[0].m_UserID, "r1");
    EXPECT_EQ(friends().m_FriendList[0].m_UnionIndex, -1);
    EXPECT_EQ(friends().m_FriendList[0].m_iPrinceATKLevel, 1);
}

// The answer is merged into the list, not swapped for it, so an entry missing from the answer
// stays. Code that needs a player gone has to remove that player itself.
TEST_F(FriendManagerTest, AFetchNeverDropsAFriendTheServerNoLongerLists) {
    friends().AddFriend(Friend("old"));
    Answer("otheruserinfo", "1", {OtherUserRecord("new", 0)});
    Run(friends().GetFriendServerInfo());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"old", "new"}));
}

// The raid friend picker and the ranking board read the list once the fetch
// they wait on has ended: a fetch called while another is on its way sends
// nothing more and must not end before that answer has been applied.
TEST_F(FriendManagerTest, AFetchCalledWhileOneIsOnItsWayEndsOnlyOnceThatAnswerIsApplied) {
    const struct {
        const char* name;
        engine::Task (*fetch)();
        std::function<std::size_t()> listed;
    } cases[] = {
        {"friends", [] { return Main::m_FriendManager->GetFriendServerInfo(); },
         [] { return Main::m_FriendManager->m_FriendList.size(); }},
        {"friend requests", [] { return Main::m_OtherFriendManager->GetOtherFriendServerInfo(); },
         [] { return Main::m_OtherFriendManager->m_OtherFriendList.size(); }},
    };
    // The counter gives type 0 to the friends case and type 1 to the requests case, so each record
    // lands in the list that its own case measures.
    int listType = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client.server().ClearRequests();
        Answer("otheruserinfo", "1", {OtherUserRecord(std::string("pal-") + c.name, listType++)});
        // The delay has to be in place before the first fetch starts; it holds the answer back
        // long enough for the second call to arrive while the first is still waiting.
        client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
        const std::size_t before = c.listed();
        engine::TaskHandle first = client.StartTask(c.fetch());
        client.Step(3);
        engine::TaskHandle second = client.StartTask(c.fetch());
        client.Step();
        EXPECT_TRUE(second.IsRunning()) << "the second fetch waits for the first one";
        // The wait ends as soon as the second fetch does, and the list is measured right then.
        // Waiting for the whole client to go idle here would hide a second fetch that ended too
        // early.
        ASSERT_TRUE(client.StepUntil([&] { return !second.IsRunning(); }));
        EXPECT_EQ(c.listed(), before + 1) << "ended before the answer was applied";
        ASSERT_TRUE(client.StepUntilIdle());
        EXPECT_FALSE(first.IsRunning());
        EXPECT_EQ(Sent("otheruserinfo").size(), 1u);
        // Once the fetch has ended, the next call fetches again.
        Run(c.fetch());
        EXPECT_EQ(Sent("otheruserinfo").size(), 2u);
    }
}

}  // namespace
}  // namespace game
