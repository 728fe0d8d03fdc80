// The incoming requests: the list rules, the window's cards and count, the
// drop-all request and the accept button.

#include "social/OtherFriendListWindow.h"

#include "SocialFixture.h"
#include "social/FriendListSlot.h"
#include "social/FriendManager.h"
#include "social/OtherFriendManager.h"
#include "widgets/Label.h"

namespace game {
namespace {

// The hero text can be passed empty while the sent flag stays true, which lets a test tell a
// player with no hero from a record whose summary was not sent.
FriendData Request(const std::string& id, const std::string& heroes = "5,100,0,1|") {
    FriendData f;
    f.m_UserID = id;
    f.m_strChar4Infos = heroes;
    f.m_HasChar4Infos = true;  // as every answer record carries it
    return f;
}

class OtherFriendListWindowTest : public SocialFixture {
protected:
    OtherFriendListWindow& window() { return *Main::m_OtherFriendListWindow; }
    OtherFriendManager& requests() { return *Main::m_OtherFriendManager; }
    // Reads the ids off the cards in use, in pool order, so it tells what the window last drew.
    // The manager's list can hold more, since requests from friends get no card.
    std::vector<std::string> CardIds() {
        std::vector<std::string> ids;
        for (FriendListSlot* card : Rows<FriendListSlot>(window().m_List)) ids.push_back(card->m_pFriendData.m_UserID);
        return ids;
    }
};

TEST_F(OtherFriendListWindowTest, AddOtherFriendReplacesByIdAndAppends) {
    requests().AddOtherFriend(Request("a"));
    requests().AddOtherFriend(Request("b"));
    // Adding "a" again drops its old entry and puts the new one at the end, so a, b becomes b, a.
    requests().AddOtherFriend(Request("a"));
    ASSERT_EQ(requests().m_OtherFriendList.size(), 2u);
    EXPECT_EQ(requests().m_OtherFriendList[0].m_UserID, "b");
    requests().RemoveOtherFriend("b");
    // Removing an id that is not listed changes nothing, so only "a" is left.
    requests().RemoveOtherFriend("none");
    ASSERT_EQ(requests().m_OtherFriendList.size(), 1u);
}

TEST_F(OtherFriendListWindowTest, CardsSkipFriendsAndMissingHeroesAndTheCountShowsTheCards) {
    FriendData unsent = Request("unsent");
    unsent.m_HasChar4Infos = false;
    requests().AddOtherFriend(Request("a"));
    requests().AddOtherFriend(Request("nohero", ""));  // sent empty: a player with no hero in the party
    requests().AddOtherFriend(unsent);
    // Of the four requests held, "unsent" falls out for its missing summary and "pal" for being in
    // the friend list. The label therefore shows 2, the number of cards, and not 4.
    requests().AddOtherFriend(Request("pal"));
    Main::m_FriendManager->AddFriend(Request("pal"));
    window().UpdateWindow();
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"a", "nohero"}));
    EXPECT_EQ(window().m_CurCntLabel->text(), "2 / 50");
}

TEST_F(OtherFriendListWindowTest, OpeningFetchesTheRequests) {
    // The record carries list type 1, the same number the window's fetch sends as FriendType.
    Answer("otheruserinfo", "1", {OtherUserRecord("r1", 1)});
    window().OpenWindow();
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("otheruserinfo").size(), 1u);
    EXPECT_EQ(Sent("otheruserinfo")[0].Value("FriendType"), "1");
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"r1"}));
}

TEST_F(OtherFriendListWindowTest, AcceptingHidesTheCardYetDropAllStillSends) {
    requests().AddOtherFriend(Request("a"));
    window().UpdateWindow();
    // The answer's record makes "a" a friend. The card then goes because the redraw skips friends,
    // while the request itself stays in the manager's list.
    Answer("addfriend", "1", {FriendRecord("a")});
    Rows<FriendListSlot>(window().m_List).at(0)->ClickAddFriendBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("addfriend").at(0).Value("FriendID"), "a");
    EXPECT_TRUE(CardIds().empty());
    EXPECT_EQ(window().m_CurCntLabel->text(), "0 / 50");
    EXPECT_EQ(requests().m_OtherFriendList.size(), 1u);

    // The list still holds "a" although no card is shown. Dropping all goes by that list, so the
    // request is sent, and the answer "1" empties it.
    Answer("removeallfriendrequest", "1");
    window().ClickDeleteAllBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("removeallfriendrequest").size(), 1u);
    EXPECT_TRUE(requests().m_OtherFriendList.empty());
}

TEST_F(OtherFriendListWindowTest, DropAllWithNoRequestsShowsMessage187AndSendsNothing) {
    window().ClickDeleteAllBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_TRUE(Sent("removeallfriendrequest").empty());
    EXPECT_EQ(Queued(), (std::vector<std::string>{Message(187)}));
}

TEST_F(OtherFriendListWindowTest, DropAllAnswersOtherThanOneKeepTheList) {
    const struct {
        std::string result;
        std::vector<std::string> boxes;
    } cases[] = {{"0", {""}}, {"-2", {}}, {"3", {}}};
    // One request serves all three cases, because none of these results may remove it.
    requests().AddOtherFriend(Request("a"));
    for (const auto& c : cases) {
        ClearQueued();
        // The handler is called directly, without a server round trip, and returns the result it
        // was given. Only "0" queues a box.
        EXPECT_EQ(requests().RES_removeallfriendrequest(c.result, ""), c.result);
        EXPECT_EQ(requests().m_OtherFriendList.size(), 1u) << c.result;
        EXPECT_EQ(Queued(), c.boxes) << c.result;
    }
}

TEST_F(OtherFriendListWindowTest, TwoRefreshPressesWithinTwoSecondsSendOneFetch) {
    Answer("otheruserinfo", "1");
    // This puts the first press more than two seconds after the scene started. The second press
    // follows with no step between them, so it falls within two seconds of the first and sends
    // nothing.
    client.StepSeconds(2.1);
    window().ClickFriendListReflash();
    window().ClickFriendListReflash();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("otheruserinfo").size(), 1u);
}

}  // namespace
}  // namespace game
