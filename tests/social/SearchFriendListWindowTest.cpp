// The friend search window: recommendations on opening, search by nickname,
// the results without the player and friends, and the request button.

#include "social/SearchFriendListWindow.h"

#include "SocialFixture.h"
#include "social/FriendListSlot.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

class SearchFriendListWindowTest : public SocialFixture {
protected:
    SearchFriendListWindow& window() { return *Main::m_SearchFriendListWindow; }
    // Reads the stored results. They can include players without a card, such as one whose hero
    // summary was not sent, and CardIds() tells which were drawn.
    std::vector<std::string> ResultIds() {
        std::vector<std::string> ids;
        for (const FriendData& f : window().m_SearchedFriendList) ids.push_back(f.m_UserID);
        return ids;
    }
    std::vector<std::string> CardIds() {
        std::vector<std::string> ids;
        for (FriendListSlot* card : Rows<FriendListSlot>(window().m_List)) ids.push_back(card->m_pFriendData.m_UserID);
        return ids;
    }
    // Puts the friend straight into the manager with no request, so the window takes note of it
    // only at its next answer or redraw.
    void AddFriend(const std::string& id) {
        FriendData f;
        f.m_UserID = id;
        Main::m_FriendManager->AddFriend(f);
    }
};

TEST_F(SearchFriendListWindowTest, OpeningShowsRecommendationsWithoutThePlayerOrFriends) {
    // The friend has to be known before the answer arrives, because the results are filtered when
    // they are stored.
    AddFriend("pal");
    Answer("getrecommandfriendlist", "1",
           {FriendRecord("a"), FriendRecord("me"), FriendRecord("pal"), FriendRecord("nohero", "n", ""), FriendRecord("b")});
    window().OpenWindow();
    EXPECT_TRUE(window().m_isVisible);
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("getrecommandfriendlist").size(), 1u);
    // Five records came in and three are kept. "me" is the fixture's signed-in player and "pal" is
    // a friend, and both are missing from the stored results, not just from the cards.
    EXPECT_EQ(ResultIds(), (std::vector<std::string>{"a", "nohero", "b"}));
    // An empty hero summary was sent: the player gets a card with no hero.
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"a", "nohero", "b"}));
}

TEST_F(SearchFriendListWindowTest, AResultWhoseRecordCarriesNoHeroSummaryGetsNoCard) {
    FriendData sent;
    sent.m_UserID = "sent";
    sent.m_HasChar4Infos = true;
    FriendData unsent;
    unsent.m_UserID = "unsent";
    // Set by hand, since the records built by the fixture carry a hero summary field. Only the
    // flag differs between the two players, so it alone decides who gets a card.
    window().m_SearchedFriendList = {sent, unsent};
    window().UpdateWindow();
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"sent"}));
}

TEST_F(SearchFriendListWindowTest, SearchSendsTheTypedTextAndRefusesOnlyTheEmptyText) {
    // The result "-2" queues no box, so the empty queue checked at the end also shows that
    // refusing the empty text is silent.
    Answer("searchfriend", "-2");
    // The test uses the input without opening the window, so the controls are set up here first.
    window().InitGUI();
    window().m_SearchFriendNameInput->SetValue("");
    window().ClickSearchFriendBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_TRUE(Sent("searchfriend").empty());
    // Neither text is trimmed: three spaces are sent as a search, and " Bob " keeps both of its
    // spaces.
    for (const char* typed : {"   ", " Bob "}) {
        window().m_SearchFriendNameInput->SetValue(typed);
        window().ClickSearchFriendBtn();
        ASSERT_TRUE(client.StepUntilIdle());
        EXPECT_EQ(Sent("searchfriend").back().Value("FriendName"), typed);
    }
    EXPECT_EQ(Sent("searchfriend").size(), 2u);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(SearchFriendListWindowTest, AnswersReplaceEmptyOrKeepTheResults) {
    const std::string body = devserver::Reply::JoinRecords({FriendRecord("a"), FriendRecord("b")});
    Fields bad = FriendRecord("c");
    // This field holds the whole number 450 in a good record, and the fraction makes the record
    // unreadable.
    bad[13] = "1.5";
    // A "1" replaces the results and "-2" empties them even though its body holds records. Other
    // results keep the old ones, and "0" adds a box. When every record of a "1" is damaged, it is
    // treated like "0".
    const struct {
        std::string result;
        std::string body;
        std::vector<std::string> ids;
        std::vector<std::string> boxes;
    } cases[] = {
        {"1", body, {"a", "b"}, {}},
        {"-2", body, {}, {}},
        {"0", body, {"old"}, {""}},
        {"7", body, {"old"}, {}},
        {"1", devserver::Reply::JoinRecords({FriendRecord("a"), bad}), {"a"}, {}},  // the damaged one only is dropped
        {"1", devserver::Reply::JoinRecords({bad}), {"old"}, {""}},
    };
    for (const auto& c : cases) {
        // Search and recommendation answers follow the same rules, so each case runs through both
        // handlers.
        for (auto handler : {&SearchFriendListWindow::RES_SearchFriend, &SearchFriendListWindow::RES_getrecommandfriendlist}) {
            ClearQueued();
            FriendData old;
            old.m_UserID = "old";
            // The old entry is put back before each call, so that kept, emptied and replaced
            // results can be told apart.
            window().m_SearchedFriendList = {old};
            (window().*handler)(c.result, c.body);
            EXPECT_EQ(ResultIds(), c.ids) << c.result;
            EXPECT_EQ(Queued(), c.boxes) << c.result;
        }
    }
}

TEST_F(SearchFriendListWindowTest, RequestButtonSendsTheRequestAndTheAskedPlayerLeaves) {
    Answer("getrecommandfriendlist", "1", {FriendRecord("a", "Alice"), FriendRecord("b")});
    window().OpenWindow();
    ASSERT_TRUE(client.StepUntilIdle());
    // The answer's id picks the player who leaves the results, and its nickname is the one quoted
    // in box 121.
    Answer("requestfriend", "1", {{"a", "Alice"}});
    Rows<FriendListSlot>(window().m_List).at(0)->ClickRequestFriendBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("requestfriend").size(), 1u);
    EXPECT_EQ(Sent("requestfriend")[0].Value("FriendID"), "a");
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Queued(), (std::vector<std::string>{text::Format(Message(121), "Alice")}));
}

TEST_F(SearchFriendListWindowTest, APlayerWhoBecomesAFriendDisappearsAtTheNextRedraw) {
    window().RES_SearchFriend("1", devserver::Reply::JoinRecords({FriendRecord("a"), FriendRecord("b")}));
    // The friendship begins after the results were stored. No new search is made, so the redraw
    // itself has to leave the card out.
    AddFriend("a");
    window().UpdateWindow();
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"b"}));
}

}  // namespace
}  // namespace game
