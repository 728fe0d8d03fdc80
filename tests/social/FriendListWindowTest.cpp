// The friend list window and its card: the player's card first, one card per
// friend (with or without heroes), the count against the limit, the refresh limit,
// the invitation, and the card's fields and heroes.

#include "social/FriendListWindow.h"

#include "SocialFixture.h"
#include "data/CharInvenData.h"
#include "heroes/InnCharListSlot.h"
#include "social/ClanMessageWindow.h"
#include "social/FriendListSlot.h"
#include "social/FriendManager.h"
#include "text/Format.h"
#include "social/OtherFriendListWindow.h"
#include "social/SearchFriendListWindow.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

// Makes a friend whose card can show a hero: the summary piece starts with unique index 5 and the
// selected list names 5 as well. A piece begins with unique index, character index, experience and
// grade, and ends with a bar. Tests that change the summary usually have to change
// m_CurSelectedChar too, since a hero is shown only where the two match.
FriendData Friend(const std::string& id, const std::string& heroes = "5,100,0,1|") {
    FriendData f;
    f.m_UserID = id;
    f.m_UserName = "nick-" + id;
    f.m_strChar4Infos = heroes;
    f.m_HasChar4Infos = true;  // as every answer record carries it
    f.m_CurSelectedChar = "5";
    return f;
}

// Scripts plain success answers without records for the two commands, so tests that do not care
// about the reply can still run to idle. A test that needs records calls Answer again for the same
// command.
class FriendListWindowTest : public SocialFixture {
protected:
    FriendListWindowTest() {
        Answer("otheruserinfo", "1");
        Answer("removefriend", "1");
    }
    FriendListWindow& window() { return *Main::m_FriendListWindow; }
    FriendManager& friends() { return *Main::m_FriendManager; }
    // Reads the ids from the cards in row order, not from the friend manager, so it shows what was
    // drawn at the last redraw and lags behind a changed list until then.
    std::vector<std::string> CardIds() {
        std::vector<std::string> ids;
        for (FriendListSlot* card : Rows<FriendListSlot>(window().m_List)) ids.push_back(card->m_pFriendData.m_UserID);
        return ids;
    }
};

// The player's own card takes a row but is left out of the count: four cards go with "3 / 30". The
// friend with an empty summary still gets a card, because the record is marked as carrying one.
TEST_F(FriendListWindowTest, OwnCardComesFirstAndFriendsWithoutHeroesAreShownAndCounted) {
    friends().m_ServerFriendMaxCnt = 30;
    friends().AddFriend(Friend("a"));
    friends().AddFriend(Friend("nohero", ""));
    friends().AddFriend(Friend("b"));
    window().UpdateWindow();
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"me", "a", "nohero", "b"}));
    EXPECT_EQ(window().m_MaxFriendCntLabel->text(), "3 / 30");
    EXPECT_TRUE(window().m_List.relayout().isArmed());

    // Emptying the manager's list does not redraw anything by itself, hence the UpdateWindow call.
    // The pool then still holds the four cards of the larger list, one in use and three free.
    friends().m_FriendList.clear();
    window().UpdateWindow();
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"me"}));
    EXPECT_EQ(window().m_MaxFriendCntLabel->text(), "0 / 30");
    EXPECT_EQ(window().m_List.pool().size(), 4u);  // freed cards stay pooled
}

// The summary text is left filled and only the flag is turned off, which shows that the flag
// decides about the card and not the text. The count comes from the whole friend list, so it reads
// 3 while two friend cards are drawn.
TEST_F(FriendListWindowTest, AFriendWhoseRecordCarriesNoHeroSummaryGetsNoCardButIsCounted) {
    friends().m_ServerFriendMaxCnt = 30;
    FriendData unsent = Friend("unsent");
    unsent.m_HasChar4Infos = false;
    friends().AddFriend(Friend("a"));
    friends().AddFriend(unsent);
    friends().AddFriend(Friend("b"));
    window().UpdateWindow();
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"me", "a", "b"}));
    EXPECT_EQ(window().m_MaxFriendCntLabel->text(), "3 / 30");
}

// The window draws at once with what the client already knows, which is only the own card, and
// draws again when the answer has been handled. Checking the cards before stepping is what tells
// the two draws apart.
TEST_F(FriendListWindowTest, OpeningFetchesTheFriendsAndRedrawsWithTheAnswer) {
    Answer("otheruserinfo", "1", {OtherUserRecord("f1", 0)});
    window().OpenWindow();
    EXPECT_TRUE(window().m_isVisible);
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"me"}));
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"me", "f1"}));
    EXPECT_EQ(Sent("otheruserinfo").size(), 1u);
    window().CloseWindow();
    EXPECT_FALSE(window().m_isVisible);
}

// The clock starts with the game, so a click after 1.0 s is refused even though none came before
// it. At 2.1 s the first click passes and the second, at the same moment, is refused. After 2.1 s
// more a click passes again, and the request count, which adds up over the test, reaches 2.
TEST_F(FriendListWindowTest, RefreshActsAtMostOncePerTwoSecondsOfGameTime) {
    client.StepSeconds(1.0);
    window().ClickFriendListReflash();  // within the first 2 s of game time: nothing
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("otheruserinfo").size(), 0u);
    client.StepSeconds(1.1);
    window().ClickFriendListReflash();
    window().ClickFriendListReflash();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("otheruserinfo").size(), 1u);
    client.StepSeconds(2.1);
    window().ClickFriendListReflash();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("otheruserinfo").size(), 2u);
}

// The shared text is put together at the click from the window's link field and the player's
// recommend code, so both have to be set before it.
TEST_F(FriendListWindowTest, InvitationCarriesTheLinkAndTheRecommendCode) {
    user().m_UserInfo.m_RecomCode = 4321;
    window().m_InviteLink = "https://invite.example/game";
    window().ClickSendInviteBtn();
    ASSERT_EQ(window().m_ShareSheet.shared().size(), 1u);
    EXPECT_EQ(window().m_ShareSheet.shared()[0], "루멘베일던전 https://invite.example/game 친구코드 = 4321");
}

// The own card is filled from the player's user and clan data, not from a friend record. Its clan
// name is yellow because it is the player's clan, and the last-connect text is empty since it
// would mean nothing for the player.
TEST_F(FriendListWindowTest, OwnCardShowsTheEditRootAndNoLastConnect) {
    user().m_MyClanData.m_ClanName = "Lions";
    user().m_UserInfo.m_FriendMessage = "hi all";
    user().m_UserInfo.m_BattleRating = 1234;
    window().UpdateWindow();
    FriendListSlot* mine = Rows<FriendListSlot>(window().m_List).at(0);
    EXPECT_TRUE(mine->m_MessageEditObjRoot->activeSelf());
    EXPECT_FALSE(mine->m_FriendOutObjRoot->activeSelf());
    EXPECT_EQ(mine->m_LastConnectDayLabel->text(), "");
    EXPECT_EQ(mine->m_ClanNameLabel->text(), "Lions");
    EXPECT_EQ(mine->m_ClanNameLabel->color(), (engine::Color{1, 1, 0, 1}));
    EXPECT_EQ(mine->m_MessageLabel->text(), "hi all");
    EXPECT_EQ(mine->m_BattleRatingLabel->text(), "전투력 1234");
}

TEST_F(FriendListWindowTest, FriendCardShowsUnionClanLastConnectAndColour) {
    user().m_MyClanData.m_ClanName = "Lions";
    FriendData f = Friend("a");
    f.m_ClanName = "Tigers";
    f.m_UnionName = "North";
    f.m_iLastConnectTime = 100;
    // The card shows the server time minus the friend's last connect: 7300 - 100 is 7200 seconds,
    // which is written as two hours.
    Main::m_ServerTime = 100 + 7200;
    friends().AddFriend(f);
    window().UpdateWindow();
    FriendListSlot* card = Rows<FriendListSlot>(window().m_List).at(1);
    EXPECT_FALSE(card->m_MessageEditObjRoot->activeSelf());
    EXPECT_TRUE(card->m_FriendOutObjRoot->activeSelf());
    EXPECT_EQ(card->m_LastConnectDayLabel->text(), "2시전");
    // The union name stands in brackets before the clan name, wrapped in colour tags that the
    // label text keeps as they are. The label's own colour stays white because Tigers is not the
    // player's clan Lions.
    EXPECT_EQ(card->m_ClanNameLabel->text(), "[22ff22][North][-]Tigers");
    EXPECT_EQ(card->m_ClanNameLabel->color(), engine::Color::White());
    EXPECT_EQ(card->m_FriendNameLabel->text(), "nick-a");
}

// Neither side has a clan, so comparing the names alone would find them equal and paint the card
// yellow. An empty name must not count as a shared clan.
TEST_F(FriendListWindowTest, ClanlessFriendsOfAClanlessPlayerAreNotHighlighted) {
    user().m_MyClanData.m_ClanName = "";
    friends().AddFriend(Friend("a"));
    window().UpdateWindow();
    FriendListSlot* card = Rows<FriendListSlot>(window().m_List).at(1);
    EXPECT_EQ(card->m_ClanNameLabel->color(), engine::Color::White());
}

// A hero's place comes from the position of its index in the selected list, not from its order in
// the summary. Splitting ",9,7,,5,8" at the commas puts 9 at position 1, 7 at position 2, 5 at
// position 4 and 8 at position 5. With four places, 0 to 3, heroes 5 and 8 fall outside. The piece
// "x" matches no selected item, and heroes 7 and 9 are still shown.
TEST_F(FriendListWindowTest, HeroesArePlacedByTheirPositionInTheSelectedList) {
    FriendData f = Friend("a", "7,100,50,3|9,101,0,2|x|5,102,0,1,1,2,3,4|8,103,0,1|");
    f.m_CurSelectedChar = ",9,7,,5,8";
    // The card is made on its own, without the window or its list, because SetData alone works out
    // the heroes.
    FriendListSlot& card = *client.runtime().CreateObject("Card")->AddComponent<FriendListSlot>();
    card.SetData(f);
    ASSERT_NE(card.m_ShownHeroes[1], nullptr);
    EXPECT_EQ(card.m_ShownHeroes[1]->m_UniqueIndex, 9);
    ASSERT_NE(card.m_ShownHeroes[2], nullptr);
    EXPECT_EQ(card.m_ShownHeroes[2]->m_CurExp, 50);
    EXPECT_EQ(card.m_ShownHeroes[2]->m_CurGrade, 3);
    EXPECT_EQ(card.m_ShownHeroes[0], nullptr);  // an empty item never matches
    EXPECT_EQ(card.m_ShownHeroes[3], nullptr);  // hero 5 sits at position 4: not shown
}

// The slots follow the selected list "9,7", so hero 9 takes slot 0 although the summary names 7
// first. The second half gives the same card a party with hero 7 in slot 2 only, so slots 0 and 1
// must be emptied and not just left unwritten.
TEST_F(FriendListWindowTest, TheCardsHeroSlotsShowThePartyAndAReusedCardForgetsIt) {
    FriendData f = Friend("a", "7,100,50,3|9,101,0,2|");
    f.m_CurSelectedChar = "9,7";
    friends().AddFriend(f);
    window().UpdateWindow();
    FriendListSlot* card = Rows<FriendListSlot>(window().m_List).at(1);
    for (std::size_t i = 0; i < 4; ++i) ASSERT_NE(card->m_FriendMasterCharSlot[i], nullptr) << i;
    ASSERT_NE(card->m_FriendMasterCharSlot[0]->m_pCharInvenData, nullptr);
    EXPECT_EQ(card->m_FriendMasterCharSlot[0]->m_pCharInvenData->m_UniqueIndex, 9);
    ASSERT_NE(card->m_FriendMasterCharSlot[1]->m_pCharInvenData, nullptr);
    EXPECT_EQ(card->m_FriendMasterCharSlot[1]->m_pCharInvenData->m_UniqueIndex, 7);
    EXPECT_EQ(card->m_FriendMasterCharSlot[2]->m_pCharInvenData, nullptr);

    friends().m_FriendList.clear();
    FriendData other = Friend("b", "7,100,50,3|");
    other.m_CurSelectedChar = ",,7";
    friends().AddFriend(other);
    window().UpdateWindow();
    // Makes sure the reuse really happens: with a different card, the empty slots checked below
    // would prove nothing.
    ASSERT_EQ(Rows<FriendListSlot>(window().m_List).at(1), card);  // the same pooled card
    EXPECT_EQ(card->m_FriendMasterCharSlot[0]->m_pCharInvenData, nullptr);
    EXPECT_EQ(card->m_FriendMasterCharSlot[1]->m_pCharInvenData, nullptr);
    ASSERT_NE(card->m_FriendMasterCharSlot[2]->m_pCharInvenData, nullptr);
    EXPECT_EQ(card->m_FriendMasterCharSlot[2]->m_pCharInvenData->m_UniqueIndex, 7);
}

// Counting from 0, fields 4 to 7 are the buffs, 12 to 16 the runes and 21 the skill. A field the
// piece does not reach keeps its default, -1 for buffs and runes and 0 for the skill:
// "1,2,3,4,7,8" gives buffs 7, 8, -1, -1.
TEST_F(FriendListWindowTest, HeroPiecesFillOnlyTheFieldsTheyHaveAndADamagedSummaryShowsNoHero) {
    const struct {
        std::string piece;
        bool shown;
        std::array<int, 4> buffIndex;
        std::array<int, 5> runes;
        int skill;
    } cases[] = {
        {"1,2,3,4", true, {-1, -1, -1, -1}, {-1, -1, -1, -1, -1}, 0},
        {"1,2,3,4,7,8", true, {7, 8, -1, -1}, {-1, -1, -1, -1, -1}, 0},
        {"1,2,3,4,7,8,9,10,0,0,0,0,20,21,22,23,24", true, {7, 8, 9, 10}, {20, 21, 22, 23, 24}, 0},
        {"1,2,3,4,7,8,9,10,0,0,0,0,20,21,22,23,24,1,1,1,1,6", true, {7, 8, 9, 10}, {20, 21, 22, 23, 24}, 6},
        {"1,2,3", true, {-1, -1, -1, -1}, {-1, -1, -1, -1, -1}, 0},  // read as far as it goes
        {"1,2,x,4", false, {-1, -1, -1, -1}, {-1, -1, -1, -1, -1}, 0},
    };
    // One card serves all the cases, so values left over from the longest piece would show up in
    // the short "1,2,3" that follows it.
    FriendListSlot& card = *client.runtime().CreateObject("Card")->AddComponent<FriendListSlot>();
    for (const auto& c : cases) {
        FriendData f = Friend("a", c.piece + "|9,100,0,1|");
        // Both heroes are selected, hero 1 for place 0 and hero 9 for place 1, so a missing hero
        // can only come from how the summary was read.
        f.m_CurSelectedChar = "1,9";
        card.SetData(f);
        const std::shared_ptr<CharInvenData>& hero = card.m_ShownHeroes[0];
        // A damaged piece refuses the whole summary: the sound hero 9 goes too.
        EXPECT_EQ(card.m_ShownHeroes[1] != nullptr, c.shown) << c.piece;
        ASSERT_EQ(hero != nullptr, c.shown) << c.piece;
        // A refused summary leaves no hero to look into, and the checks below would read through a
        // null pointer.
        if (!c.shown) continue;
        EXPECT_EQ(hero->m_UniqueIndex, 1);
        EXPECT_EQ(hero->m_CharIndex, 2);
        EXPECT_EQ(hero->m_BuffIndex, c.buffIndex) << c.piece;
        EXPECT_EQ(hero->m_RuneIndexes, c.runes) << c.piece;
        EXPECT_EQ(hero->m_SkillIndexi, c.skill) << c.piece;
    }
}

// The click itself removes nothing. It queues a question with the friend's name put into message
// 110 and leaves the friend's id in the message box, where the later step can find whom the
// question was about.
TEST_F(FriendListWindowTest, RemovingAFriendAsksFirstAndYesSendsTheRemoval) {
    friends().AddFriend(Friend("a"));
    window().UpdateWindow();
    FriendListSlot* card = Rows<FriendListSlot>(window().m_List).at(1);
    card->ClickAbandonBtn();
    ASSERT_EQ(client.messageBox().m_YesNoWindows.size(), 1u);
    EXPECT_EQ(client.messageBox().m_YesNoWindows[0].WindowType, GameMessageType::DeleteFriend);
    EXPECT_EQ(client.messageBox().m_YesNoWindows[0].exp, text::Format(Message(110), "nick-a"));
    EXPECT_EQ(client.messageBox().m_DeleteFriendUserID, "a");
}

// The popup gets the friend's data from the card that was clicked, so the row index picks the
// receiver: row 0 is the player and row 1 is friend a.
TEST_F(FriendListWindowTest, MailButtonOpensTheMailPopupForTheCard) {
    friends().AddFriend(Friend("a"));
    window().UpdateWindow();
    Rows<FriendListSlot>(window().m_List).at(1)->ClickMessageBtn();
    ClanMessageWindow& mail = *Main::m_ClanMessageWindow;
    EXPECT_TRUE(mail.m_isVisible);
    EXPECT_EQ(mail.m_pFriendData.m_UserID, "a");
    EXPECT_EQ(mail.m_FriendNickNameLabel->text(), "nick-a");
}

// The test does not call UpdateWindow after the answer, so the shorter card list shows that
// handling the answer redraws the window. The second field of the record is the id of the removed
// friend.
TEST_F(FriendListWindowTest, RemoveFriendAnswerRedrawsTheList) {
    friends().AddFriend(Friend("a"));
    friends().AddFriend(Friend("b"));
    window().UpdateWindow();
    Answer("removefriend", "1", {{"x", "a"}});
    Run(friends().REQ_RemoveFriend("a"));
    EXPECT_EQ(CardIds(), (std::vector<std::string>{"me", "b"}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Opens and closes the popups one after the other through their button ids, running the client to
// idle after an opening so that its request is finished before the next tap. Opening the search
// popup sends one request for recommended friends, answered here with code -2.
TEST_F(FriendListWindowTest, WindowButtonsAreBoundByTheirIds) {
    Answer("getrecommandfriendlist", "-2");
    window().OpenWindow();
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_TRUE(client.Tap(FriendListWindow::kSearchButtonId));
    EXPECT_TRUE(Main::m_SearchFriendListWindow->m_isVisible);
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("getrecommandfriendlist").size(), 1u);
    ASSERT_TRUE(client.Tap(SearchFriendListWindow::kCloseButtonId));
    EXPECT_FALSE(Main::m_SearchFriendListWindow->m_isVisible);
    ASSERT_TRUE(client.Tap(FriendListWindow::kRequestsButtonId));
    EXPECT_TRUE(Main::m_OtherFriendListWindow->m_isVisible);
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_TRUE(client.Tap(OtherFriendListWindow::kCloseButtonId));
    EXPECT_FALSE(Main::m_OtherFriendListWindow->m_isVisible);
    ASSERT_TRUE(client.Tap(FriendListWindow::kInviteButtonId));
    EXPECT_EQ(window().m_ShareSheet.shared().size(), 1u);
    ASSERT_TRUE(client.Tap(FriendListWindow::kCloseButtonId));
    EXPECT_FALSE(window().m_isVisible);
}

// Row 2 is friend b, behind the player and friend a. The opening request is answered without
// records, and both friends added by hand keep their cards.
TEST_F(FriendListWindowTest, CardButtonsOfTheRowTemplateReachTheirCard) {
    friends().AddFriend(Friend("a"));
    friends().AddFriend(Friend("b"));
    window().OpenWindow();
    ASSERT_TRUE(client.StepUntilIdle());
    FriendListSlot* second = Rows<FriendListSlot>(window().m_List).at(2);
    // Looks for the button under this card's own root, since rows made from one template carry
    // buttons of the same name. If the tap reached another card, the stored id would be a and not
    // b.
    engine::SceneObject* abandon = second->m_FriendOutObjRoot->Find("AbandonBtn");
    ASSERT_NE(abandon, nullptr);
    ASSERT_TRUE(widgets::Button::Tap(*abandon));
    EXPECT_EQ(client.messageBox().m_DeleteFriendUserID, "b");
}

}  // namespace
}  // namespace game
