/*
 * Checks the clan master's list of join requests: opening fetches it, and accepting one requester,
 * rejecting one or rejecting all shrinks the list and its rows. The fixture joins a clan as master
 * before each test. OpenWindow empties the list, so tests that need both open first and fill
 * afterwards. Fill adds the requesters and then redraws once with UpdateWindow. Outgoing requests
 * are read from the scene's log, while several answers are handed directly to the RES_ handlers.
 */
#include "social/Clan_ClanMaster_Window.h"

#include <gtest/gtest.h>

#include "social/ClanScene.h"
#include "social/ClanWantMemberListSlot.h"
#include "social/Clan_Member_Window.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

// The name is derived from the id, as in Name-a for a, so an assertion can tell which of the two a
// label shows. An empty clan name stands for a requester without a clan.
FriendData Requester(const std::string& id, const std::string& clanName = "") {
    FriendData user;
    user.m_UserID = id;
    user.m_UserName = "Name-" + id;
    user.m_ClanName = clanName;
    user.m_CurBattleRating = 77;
    user.m_HasChar4Infos = true;  // as every answer record carries it
    return user;
}

class Clan_ClanMaster_WindowTest : public ::testing::Test {
protected:
    Clan_ClanMaster_WindowTest() { scene.JoinClan(true); }
    Clan_ClanMaster_Window& window() { return *Main::m_Clan_ClanMaster_Window; }
    std::vector<ClanWantMemberListSlot*> ShownRows() {
        std::vector<ClanWantMemberListSlot*> rows;
        const widgets::PooledList& pool = window().m_Rows.pool();
        // Rows are collected in pool order, which the tests take as the order of the list.
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i) && pool.row(i)->activeSelf())
                rows.push_back(pool.row(i)->GetComponent<ClanWantMemberListSlot>());
        return rows;
    }
    void Fill(std::initializer_list<const char*> ids) {
        for (const char* id : ids) window().AddWantJoinUserInfo(Requester(id));
        window().UpdateWindow();
    }

    clantest::ClanScene scene;
};

TEST_F(Clan_ClanMaster_WindowTest, OpeningAsksForTheRequestersOfTheClan) {
    // Drawing a row first makes the emptiness below the work of OpenWindow and not of a list that
    // was never filled.
    Fill({"a"});
    window().OpenWindow();
    EXPECT_TRUE(window().m_WantJoinUserList.empty());
    EXPECT_TRUE(ShownRows().empty());  // no stale row to tap while the list is asked for
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("otheruserinfo").size(), 1u);
    // Type 3 selects the requesters. The empty id array asks for all of them, in contrast to the
    // fetch after an acceptance, which names one id and uses type 2.
    EXPECT_EQ(scene.Sent("otheruserinfo")[0].Value("FriendType"), "3");
    EXPECT_EQ(scene.Sent("otheruserinfo")[0].Value("OtherUserIDArray"), "");
}

TEST_F(Clan_ClanMaster_WindowTest, RowsShowTheRequester) {
    window().AddWantJoinUserInfo(Requester("a", "Wolves"));
    window().AddWantJoinUserInfo(Requester("b"));
    // A repeated id replaces the earlier entry and moves to the end, so a, b, a leaves b, a and
    // Name-b comes first.
    window().AddWantJoinUserInfo(Requester("a", "Wolves"));
    window().UpdateWindow();
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_WantMemberNameLabel->text(), "Name-b");
    EXPECT_EQ(rows[1]->m_ClanNameLabel->text(), "Wolves");
    EXPECT_EQ(rows[1]->m_ClanNameLabel->color().b, 0.0f);  // the master's own clan
    EXPECT_EQ(rows[0]->m_ClanNameLabel->color().b, 1.0f);  // no clan: never highlighted
    EXPECT_EQ(rows[0]->m_BattleRatingLabel->text(), "전투력 77");
}

TEST_F(Clan_ClanMaster_WindowTest, ARequesterWithoutHeroSummaryStaysListedWithoutARow) {
    FriendData unsent = Requester("u");
    // Without the summary the user is kept in the list but not drawn. List and rows can differ in
    // length, so a row's position must not be used as an index into m_WantJoinUserList.
    unsent.m_HasChar4Infos = false;
    window().AddWantJoinUserInfo(Requester("a"));
    window().AddWantJoinUserInfo(unsent);
    window().UpdateWindow();
    EXPECT_EQ(window().m_WantJoinUserList.size(), 2u);
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_WantMemberNameLabel->text(), "Name-a");
}

TEST_F(Clan_ClanMaster_WindowTest, AcceptingSendsTheMasterKeysAndFetchesTheNewMember) {
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    // The opening has already sent an otheruserinfo. With the log cleared, the single one awaited
    // below must be the fetch of the new member.
    scene.client.server().ClearRequests();
    // This has to come after the opening and its answer, because OpenWindow empties the list.
    Fill({"a", "b"});
    scene.client.server().Handle("addclanmember", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"a"}});
    });
    ASSERT_TRUE(widgets::Button::Tap(*ShownRows().at(0)->gameObject().Find("JoinOKBtn")));
    // The fetch follows the answer to addclanmember. Asserting that it arrives stops the test here
    // if it is missing, before the [0] access below would read an empty vector.
    ASSERT_TRUE(scene.client.StepUntil([&] { return scene.Sent("otheruserinfo").size() == 1; }));
    ASSERT_TRUE(scene.client.StepUntilIdle());
    const auto sent = scene.Sent("addclanmember");
    ASSERT_EQ(sent.size(), 1u);
    // Comparing vectors also checks the order of the keys, so moving a field in the request fails
    // this test as surely as leaving one out.
    EXPECT_EQ(sent[0].keys(),
              (std::vector<std::string>{"select", "UserID", "ClanIndex", "ClanSecurityCode", "AddMemberID",
                                        "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent[0].Value("ClanIndex"), "77");
    EXPECT_EQ(sent[0].Value("ClanSecurityCode"), "4242");
    EXPECT_EQ(sent[0].Value("AddMemberID"), "a");
    EXPECT_EQ(scene.Sent("otheruserinfo")[0].Value("OtherUserIDArray"), "a");
    EXPECT_EQ(scene.Sent("otheruserinfo")[0].Value("FriendType"), "2");
    // The requester disappears because the answer names a. Only b is left, and the rows follow
    // without a further UpdateWindow from the test.
    ASSERT_EQ(window().m_WantJoinUserList.size(), 1u);
    EXPECT_EQ(window().m_WantJoinUserList[0].m_UserID, "b");
    EXPECT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(scene.Queued().at(0), NumberedMessage::Text(151));
}

TEST_F(Clan_ClanMaster_WindowTest, RejectingOneOrAll) {
    Fill({"a", "b", "c"});
    // A refusal shows its message and must leave all three requesters in place.
    window().RES_addclanmember("12", "");
    EXPECT_EQ(window().m_WantJoinUserList.size(), 3u);
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(149)});
    scene.ClearQueue();

    // The body lists the removed ids. b is taken out, and the unknown zz is skipped without
    // failing the answer, so two of three remain.
    window().RES_removewantclanmember("1", "b&zz&");
    ASSERT_EQ(window().m_WantJoinUserList.size(), 2u);
    EXPECT_EQ(ShownRows().size(), 2u);

    // Result 0 must not clear anything. Only the successful answer after it empties the list and
    // hides the rows.
    window().RES_removewantclanmemberall("0", "");
    EXPECT_EQ(window().m_WantJoinUserList.size(), 2u);
    window().RES_removewantclanmemberall("1", "3&");
    EXPECT_TRUE(window().m_WantJoinUserList.empty());
    EXPECT_TRUE(ShownRows().empty());
    // The calls above may have queued boxes of their own, so only the last entry is compared.
    EXPECT_EQ(scene.Queued().back(), NumberedMessage::Text(152));
}

TEST_F(Clan_ClanMaster_WindowTest, TheRejectAllButtonSendsTheClanKeys) {
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_TRUE(scene.client.Tap(Clan_ClanMaster_Window::kRemoveAllButtonId));
    ASSERT_TRUE(scene.client.StepUntilIdle());
    const auto sent = scene.Sent("removewantclanmemberall");
    ASSERT_EQ(sent.size(), 1u);
    // No member id is among the keys, since the request concerns the whole clan. The order is
    // checked here as well.
    EXPECT_EQ(sent[0].keys(), (std::vector<std::string>{"select", "UserID", "ClanIndex", "ClanSecurityCode", "UserIDLoginKey", "LoginKey"}));
}

}  // namespace
}  // namespace game
