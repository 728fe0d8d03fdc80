/*
 * Checks the clan member window: fetching and merging members, drawing their rows, and the expel
 * and mail buttons on them. The fixture makes the player a clan master with war 11 registered, and
 * Member builds records that fit that war. Since OpenWindow empties the list, tests that tap
 * buttons open first, wait until idle, and only then add members and call UpdateWindow. An
 * expulsion runs from the row button through the message box to the request, and its answer
 * removes the member.
 */
#include "social/Clan_Member_Window.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "social/ClanMemberListSlot.h"
#include "social/ClanMessageWindow.h"
#include "social/ClanScene.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

// A hero of the server's 22-field form: unique index, hero row 0, experience, grade.
std::string Hero(int uniqueIndex) {
    // The number of fields is part of the format, so a field added here without a matching change
    // in the parser would make the hero unreadable.
    return std::to_string(uniqueIndex) + ",0,100,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0";
}

// The count and the points are large enough to need thousands separators, which the row test
// expects as 1,234 and 5,000,000.
FriendData Member(const std::string& id, const std::string& name) {
    FriendData member;
    member.m_UserID = id;
    member.m_UserName = name;
    member.m_ClanJoinDay = "2026-02-03";
    member.m_AzitBattleEnterCnt = 1234;
    member.m_AzitBattleAttackPoint = 5000000;
    member.m_LastEnterAzitBattleUniqueIndex = 11;
    member.m_CurBattleRating = 321;
    member.m_HasChar4Infos = true;  // as every answer record carries it
    return member;
}

class Clan_Member_WindowTest : public ::testing::Test {
protected:
    Clan_Member_WindowTest() {
        scene.JoinClan(true);
        // This equals the war index that Member sets. If the two differed, the default members
        // would show 0 points.
        scene.myClan().m_CurRegAzitBattleUniqueIndex = 11;
    }
    Clan_Member_Window& window() { return *Main::m_Clan_Member_Window; }
    std::vector<ClanMemberListSlot*> ShownRows() {
        std::vector<ClanMemberListSlot*> rows;
        const widgets::PooledList& pool = window().m_Rows.pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i) && pool.row(i)->activeSelf())
                rows.push_back(pool.row(i)->GetComponent<ClanMemberListSlot>());
        return rows;
    }

    clantest::ClanScene scene;
};

TEST_F(Clan_Member_WindowTest, OpeningAsksForTheMembersAndEmptiesTheList) {
    // A member is present before the opening, so the empty list below proves that OpenWindow
    // cleared it.
    window().AddMemberInfo(Member("a", "A"));
    window().OpenWindow();
    EXPECT_TRUE(window().m_MemberList.empty());
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("otheruserinfo").size(), 1u);
    EXPECT_EQ(scene.Sent("otheruserinfo")[0].Value("FriendType"), "2");
    EXPECT_EQ(scene.Sent("otheruserinfo")[0].Value("ClanIndex"), "77");
}

TEST_F(Clan_Member_WindowTest, ASecondRecordOfTheSameUserReplacesTheFirstAtTheEnd) {
    window().AddMemberInfo(Member("a", "A"));
    window().AddMemberInfo(Member("b", "B"));
    // The older record of a is removed and the new one appended, giving b, a. The name A2 shows
    // that the newer data wins.
    window().AddMemberInfo(Member("a", "A2"));
    ASSERT_EQ(window().m_MemberList.size(), 2u);
    EXPECT_EQ(window().m_MemberList[0].m_UserID, "b");
    EXPECT_EQ(window().m_MemberList[1].m_UserName, "A2");
}

TEST_F(Clan_Member_WindowTest, RowsShowPointsOfTheRegisteredWarAndTheExpelButtonToTheMaster) {
    FriendData self = Member(clantest::ClanScene::kPlayerId, "Hero");
    FriendData other = Member("b", "B");
    other.m_LastEnterAzitBattleUniqueIndex = 10;  // an earlier war
    window().AddMemberInfo(self);
    window().AddMemberInfo(other);
    window().UpdateWindow();
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_RankingLabel->text(), "1");
    EXPECT_EQ(rows[0]->m_MemberAzitBattleCntLabel->text(), "1,234");
    EXPECT_EQ(rows[0]->m_MemberAzitBattlePointLabel->text(), "5,000,000");
    // The member still has 5000000 points, but they were earned in war 10 while war 11 is
    // registered, so the row shows 0.
    EXPECT_EQ(rows[1]->m_MemberAzitBattlePointLabel->text(), "0");
    EXPECT_EQ(rows[0]->m_BattleRatingLabel->text(), "전투력 321");
    EXPECT_EQ(rows[0]->m_ClanJoinDayLabel->text(), "2026-02-03");
    EXPECT_EQ(rows[0]->m_MemberNameLabel->color().b, 0.0f);
    // Even a master gets no expel button on the row of their own. It appears only on the other
    // member's row.
    EXPECT_FALSE(rows[0]->OutMemberBtn->activeSelf());
    EXPECT_TRUE(rows[1]->OutMemberBtn->activeSelf());

    scene.JoinClan(false);
    // Losing the master role takes effect on the rows at the next redraw. The member list itself
    // is unchanged.
    window().UpdateWindow();
    for (ClanMemberListSlot* row : ShownRows()) EXPECT_FALSE(row->OutMemberBtn->activeSelf());
}

TEST_F(Clan_Member_WindowTest, AMemberWithoutHeroSummaryGetsNoRowAndLeavesAGapInTheRanks) {
    FriendData unsent = Member("u", "U");
    // The rank comes from the position in the list and not from the number of rows drawn. The
    // skipped member still uses up rank 2, so C is shown as 3.
    unsent.m_HasChar4Infos = false;
    window().AddMemberInfo(Member("a", "A"));
    window().AddMemberInfo(unsent);
    window().AddMemberInfo(Member("c", "C"));
    window().UpdateWindow();
    auto rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_MemberNameLabel->text(), "A");
    EXPECT_EQ(rows[0]->m_RankingLabel->text(), "1");
    EXPECT_EQ(rows[1]->m_MemberNameLabel->text(), "C");
    EXPECT_EQ(rows[1]->m_RankingLabel->text(), "3");
}

TEST_F(Clan_Member_WindowTest, HeroesArePlacedByPartyPositionAndReusedRowsForgetOldHeroes) {
    FriendData member = Member("b", "B");
    // Heroes are separated by a vertical bar. The unreadable x entry must not cost the member the
    // two valid heroes before it.
    member.m_strChar4Infos = Hero(5) + "|" + Hero(9) + "|x|";
    // Each comma-separated place is a party position: 9 goes to position 0, position 1 stays empty
    // and 5 goes to position 2. The order in the summary, 5 before 9, plays no part.
    member.m_CurSelectedChar = "9,,5";
    window().AddMemberInfo(member);
    window().UpdateWindow();
    ClanMemberListSlot* row = ShownRows().at(0);
    // The asserting form is needed because the next line dereferences the pointer.
    ASSERT_NE(row->m_PartyHeroes[0], nullptr);
    EXPECT_EQ(row->m_PartyHeroes[0]->m_UniqueIndex, 9);
    EXPECT_EQ(row->m_PartyHeroes[1], nullptr);
    ASSERT_NE(row->m_PartyHeroes[2], nullptr);
    EXPECT_EQ(row->m_PartyHeroes[2]->m_UniqueIndex, 5);
    EXPECT_TRUE(row->m_FriendMasterCharSlot[0]->activeSelf());
    EXPECT_FALSE(row->m_FriendMasterCharSlot[1]->activeSelf());

    // The same row for a member whose summary is damaged: no heroes at all.
    member.m_strChar4Infos = "1,2,abc|";
    // Emptying the list and drawing again hands the pooled row to the new record. Any slot the
    // redraw failed to reset would still hold hero 9 or 5.
    window().m_MemberList.clear();
    window().AddMemberInfo(member);
    window().UpdateWindow();
    // The row is looked up again, since the pool does not promise this test the same object after
    // a redraw.
    row = ShownRows().at(0);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(row->m_PartyHeroes[i], nullptr) << i;
        EXPECT_FALSE(row->m_FriendMasterCharSlot[i]->activeSelf()) << i;
    }
}

TEST_F(Clan_Member_WindowTest, TheExpelButtonAsksAndTheYesSendsTheRemoval) {
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    // Added only after the opening has been answered, because OpenWindow would have emptied the
    // list again.
    window().AddMemberInfo(Member("b", "Bob"));
    window().UpdateWindow();
    ASSERT_TRUE(widgets::Button::Tap(*ShownRows().at(0)->OutMemberBtn));
    // The box keeps the id of the member in question, so the later Yes knows whom to remove
    // without asking the row.
    EXPECT_EQ(scene.client.messageBox().m_OutMemberUserID, "b");
    ASSERT_EQ(scene.QueuedKinds(), std::vector<GameMessageType>{GameMessageType::DeleteMember});
    EXPECT_EQ(scene.Queued()[0], "Bob님을 길드에서 추방하시겠습니까?");

    scene.client.server().Handle("removeclanmember", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"b"}});
    });
    scene.client.Step();  // the box shows
    // A queued box is not yet on screen. The step before this line brings it up, and Yes is
    // clicked only once it is shown.
    ASSERT_TRUE(scene.client.messageBox().isShow);
    scene.client.messageBox().ClickYes();
    // The member leaves the list through the server's answer, not through the click, so the test
    // waits for the list to become empty.
    ASSERT_TRUE(scene.client.StepUntil([&] { return window().m_MemberList.empty(); }));
    const auto sent = scene.Sent("removeclanmember");
    ASSERT_EQ(sent.size(), 1u);
    // The key order is compared too. The clan's security code has to be among the fields, next to
    // the id of the member to remove.
    EXPECT_EQ(sent[0].keys(),
              (std::vector<std::string>{"select", "UserID", "ClanIndex", "ClanSecurityCode", "RemoveMemberID",
                                        "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent[0].Value("ClanSecurityCode"), "4242");
    EXPECT_EQ(sent[0].Value("RemoveMemberID"), "b");
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(Clan_Member_WindowTest, TheMailButtonOpensTheMailPopupForTheMember) {
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    window().AddMemberInfo(Member("b", "Bob"));
    window().UpdateWindow();
    engine::SceneObject* button = ShownRows().at(0)->gameObject().Find("MessageBtn");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(widgets::Button::Tap(*button));
    const ClanMessageWindow& mail = *Main::m_ClanMessageWindow;
    EXPECT_TRUE(mail.m_isVisible);
    // The popup receives the member's whole record: the id identifies the recipient, while the
    // label shows the name.
    EXPECT_EQ(mail.m_pFriendData.m_UserID, "b");
    EXPECT_EQ(mail.m_FriendNickNameLabel->text(), "Bob");
}

TEST_F(Clan_Member_WindowTest, RemovalAnswers) {
    window().AddMemberInfo(Member("b", "B"));
    // Result 7 only shows its message. The member stays in the list, since just a successful
    // answer removes entries.
    window().RES_removeclanmember("7", "");
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{"이미 탈퇴되었습니다."});
    EXPECT_EQ(window().m_MemberList.size(), 1u);
    scene.ClearQueue();
    window().RES_removeclanmember("1", "zz&");  // not in the list: still announced
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(155)});
    EXPECT_EQ(window().m_MemberList.size(), 1u);
}

}  // namespace
}  // namespace game
