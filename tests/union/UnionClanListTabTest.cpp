/*
 * Tests the member list and the join request list of a union, which share their row handling
 * through UnionClanListTab. Clan rows are fed in through the RES_ methods as server text, then
 * buttons are pressed on the rows shown and the fake server's requests, the remaining list and the
 * queued messages are compared. An answer names the clan it acted on, and that decides which row
 * goes. Some tests delay an answer to see what happens to taps made meanwhile.
 */
#include "union/UnionClanListTab.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/NumberedMessage.h"
#include "server/Fault.h"
#include "social/ClanListSlot.h"
#include "text/Format.h"
#include "union/UnionScene.h"
#include "union/Union_Member_Window.h"
#include "union/Union_UnionMaster_Window.h"
#include "widgets/PooledList.h"

namespace game {
namespace {

// One clan row of the member and request lists, master seen that long before the server time.
std::string ClanRow(int index, const std::string& name, double seenAgo = 10) {
    // Fields are split by backticks and "&" ends the row, so rows can simply be joined into one
    // body. The last-seen time is absolute: with the server time at 1000000, an age of 86401 is
    // written as 913599.
    return text::Format("{0}`{1}`2026-01-02`3`40`4`{2}`Master{0}`-1`9`North&", index, name,
                        static_cast<long long>(Main::m_ServerTime - seenAgo));
}

class UnionClanListTabTest : public ::testing::Test {
protected:
    UnionClanListTabTest() {
        // Pins the server time, from which ClanRow works out its times, so the one-day limit can
        // be tested to the second.
        Main::m_ServerTime = 1000000.0;
        scene.JoinClan(true);
    }
    Union_Member_Window& members() { return *Main::m_Union_Member_Window; }
    Union_UnionMaster_Window& requests() { return *Main::m_Union_UnionMaster_Window; }
    // Lists the rows a player would see. The pool can also hold rows that are unused or hidden, so
    // its size alone says nothing. Call it again after each change, because a removal shifts the
    // positions.
    static std::vector<ClanListSlot*> ShownRows(UnionClanListTab& tab) {
        std::vector<ClanListSlot*> rows;
        const widgets::PooledList& pool = tab.m_Rows.pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i) && pool.row(i)->activeSelf()) rows.push_back(pool.row(i)->GetComponent<ClanListSlot>());
        return rows;
    }

    uniontest::UnionScene scene;
};

TEST_F(UnionClanListTabTest, BothTabsLeaveOutClansWhoseMasterIsAwayForMoreThanADay) {
    scene.JoinUnion(true);
    // The limit is 86400 s: exactly one day still shows, one second more does not. Wolves and
    // Foxes remain, so Foxes moves up to index 1.
    const std::string body = ClanRow(77, "Wolves") + ClanRow(78, "Sleepers", 86401) + ClanRow(79, "Foxes", 86400);
    // The casts give both windows the common base type that the list in the loop needs.
    for (UnionClanListTab* tab : {static_cast<UnionClanListTab*>(&members()), static_cast<UnionClanListTab*>(&requests())}) {
        tab->InitGUI();
        // The parsing entry points differ per window, though the filtering behind them must agree.
        // A return value of "1" reports success.
        const std::string result = tab == &members() ? members().RES_getunionmemberlist("1", body)
                                                     : requests().RES_getunionwantjoinlist("1", body);
        ASSERT_EQ(result, "1");
        ASSERT_EQ(tab->m_ClanList.size(), 2u);
        EXPECT_EQ(tab->m_ClanList[1].m_ClanName, "Foxes");
        EXPECT_EQ(tab->m_ClanList[1].m_UnionName, "North");
        EXPECT_EQ(ShownRows(*tab).size(), 2u);
    }
}

TEST_F(UnionClanListTabTest, OnlyTheUnionMasterSeesExpelButtonsAndNotOnTheOwnClan) {
    struct Case {
        bool unionMaster;
        bool ownRowButton, otherRowButton;
    };
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}}) {
        // The same scene is joined again with the other role, and the list is then filled anew so
        // that the buttons follow it.
        scene.JoinUnion(c.unionMaster);
        members().InitGUI();
        // Clan 77 stands for the player's own clan, so its row must lack the expel button even for
        // the union master.
        members().RES_getunionmemberlist("1", ClanRow(77, "Wolves") + ClanRow(80, "Bears"));
        const std::vector<ClanListSlot*> rows = ShownRows(members());
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0]->m_BanUnionBtn->activeSelf(), c.ownRowButton);
        EXPECT_EQ(rows[1]->m_BanUnionBtn->activeSelf(), c.otherRowButton);
        // The accept button belongs to the request list and must stay hidden among members.
        EXPECT_FALSE(rows[1]->m_JoinUnionConfirmBtn->activeSelf());
    }
}

TEST_F(UnionClanListTabTest, ExpellingSendsTheUnionCodeAndRemovesTheRow) {
    scene.JoinUnion(true);
    members().InitGUI();
    members().RES_getunionmemberlist("1", ClanRow(77, "Wolves") + ClanRow(80, "Bears"));
    // Prepared before the tap. The record "80&" names the expelled clan and so picks the row to
    // remove.
    scene.Answer("removeunionmember", "1", "80&");
    ClanListSlot* bears = ShownRows(members()).at(1);
    bears->ClickBanClan();
    // A second tap on the same row must not send a second request, as the size check below shows.
    bears->ClickBanClan();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("removeunionmember").size(), 1u);
    const devserver::ServerRequest sent = scene.Sent("removeunionmember")[0];
    EXPECT_EQ(sent.Value("UnionIndex"), "9");
    EXPECT_EQ(sent.Value("UnionSecurityCode"), "4321");
    EXPECT_EQ(sent.Value("RemoveClanIndex"), "80");
    ASSERT_EQ(members().m_ClanList.size(), 1u);
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(155)});
    // Empties the queue so that the next comparison sees just the message of the refused answer.
    scene.ClearQueue();
    // The code "7" is passed back to the caller and tells the player that the clan has already
    // left.
    EXPECT_EQ(members().RES_removeunionmember("7", ""), "7");
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{Union_Member_Window::kAlreadyLeftText});
}

TEST_F(UnionClanListTabTest, AcceptingRemovesOnlyThatRequestAndRejectingAllNeedsARecord) {
    scene.JoinUnion(true);
    requests().InitGUI();
    requests().RES_getunionwantjoinlist("1", ClanRow(81, "Owls") + ClanRow(82, "Hawks"));
    // Unlike on the member list, the accept button is visible here.
    ASSERT_TRUE(ShownRows(requests()).at(0)->m_JoinUnionConfirmBtn->activeSelf());
    scene.Answer("addunionmember", "1", "81&");
    ShownRows(requests()).at(0)->ClickJoinUnionConfirm();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("addunionmember").size(), 1u);
    EXPECT_EQ(scene.Sent("addunionmember")[0].Value("AddMemberID"), "81");
    EXPECT_EQ(scene.Sent("addunionmember")[0].Value("UnionSecurityCode"), "4321");
    ASSERT_EQ(requests().m_ClanList.size(), 1u);
    EXPECT_EQ(requests().m_ClanList[0].m_ClanName, "Hawks");
    EXPECT_EQ(scene.myUnion().m_MemberCnt, 0);  // unchanged: the member tab shows it when next opened
    scene.ClearQueue();

    // A success code with no record in the body changes nothing and queues no message. The same
    // code with a record, as in "1&" further down, clears the list.
    requests().RES_removewantunionmemberall("1", "");
    EXPECT_EQ(requests().m_ClanList.size(), 1u);
    EXPECT_TRUE(scene.Queued().empty());
    requests().RES_removewantunionmemberall("1", "1&");
    EXPECT_TRUE(requests().m_ClanList.empty());
    EXPECT_TRUE(ShownRows(requests()).empty());
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(152)});
}

// Runs the same double tap on both tabs, since each has its own command, key and message number.
// Neither tap may be lost, and neither answer may remove the other's row.
TEST_F(UnionClanListTabTest, TwoClansTappedInQuickSuccessionAreBothSentAndEachAnswerRemovesItsOwnRow) {
    struct Case {
        const char* what;
        const char* command;
        const char* clanKey;
        int box;
    };
    const Case cases[] = {
        {"accepting two requests", "addunionmember", "AddMemberID", 151},
        {"expelling two members", "removeunionmember", "RemoveClanIndex", 155},
    };
    scene.JoinUnion(true);
    for (const Case& c : cases) {
        const bool accept = std::string(c.command) == "addunionmember";
        // One branch is cast to the base class so that both sides of the conditional have a common
        // type.
        UnionClanListTab& tab = accept ? static_cast<UnionClanListTab&>(requests()) : members();
        tab.InitGUI();
        const std::string body = ClanRow(77, "Wolves") + ClanRow(81, "Owls") + ClanRow(82, "Hawks");
        ASSERT_EQ(accept ? requests().RES_getunionwantjoinlist("1", body) : members().RES_getunionmemberlist("1", body), "1");
        // The server names the clan the request acted on.
        const std::string key = c.clanKey;
        // Replies with the clan from the request itself. A fixed answer would name the same clan
        // twice and could not show that each answer removes its own row.
        scene.client.server().Handle(c.command, [key](const devserver::ServerRequest& request) {
            return devserver::Reply::Answer("1", request.Value(key) + "&");
        });
        scene.client.server().ClearRequests();
        // Holds an answer back for 300 ms, which leaves time for the second tap before the list
        // changes.
        scene.client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
        const auto tapRow = [&](std::size_t row) {
            ClanListSlot* slot = ShownRows(tab).at(row);
            accept ? slot->ClickJoinUnionConfirm() : slot->ClickBanClan();
        };
        tapRow(1);  // Owls
        scene.client.Step(3);
        // Row 2 is still Hawks because Owls stays listed until its answer arrives. Had the row
        // gone at once, index 2 would no longer exist.
        tapRow(2);  // Hawks, while the first waits for its answer
        ASSERT_TRUE(scene.client.StepUntilIdle()) << c.what;
        const auto sent = scene.Sent(c.command);
        ASSERT_EQ(sent.size(), 2u) << c.what;
        EXPECT_EQ(sent[0].Value(c.clanKey), "81") << c.what;
        EXPECT_EQ(sent[1].Value(c.clanKey), "82") << c.what;
        ASSERT_EQ(tab.m_ClanList.size(), 1u) << c.what;
        EXPECT_EQ(tab.m_ClanList[0].m_ClanName, "Wolves") << c.what;
        // The same text is expected twice, one message for each answered request.
        EXPECT_EQ(scene.Queued(), (std::vector<std::string>{NumberedMessage::Text(c.box), NumberedMessage::Text(c.box)}))
            << c.what;
        scene.ClearQueue();
    }
}

// A reject-all pressed during an accept is neither dropped nor sent alongside it, but follows once
// the accept is answered.
TEST_F(UnionClanListTabTest, RejectingAllDuringAnAcceptIsSentAfterIt) {
    scene.JoinUnion(true);
    requests().InitGUI();
    requests().RES_getunionwantjoinlist("1", ClanRow(81, "Owls") + ClanRow(82, "Hawks"));
    scene.Answer("addunionmember", "1", "81&");
    scene.Answer("removewantunionmemberall", "1", "1&");
    // Forgets earlier requests, because the checks below count every command and not just one.
    scene.client.server().ClearRequests();
    scene.client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    ShownRows(requests()).at(0)->ClickJoinUnionConfirm();
    scene.client.Step(3);
    requests().ClickRemoveAll();
    // Must not add a third request while the first press is still waiting its turn.
    requests().ClickRemoveAll();  // a doubled tap
    ASSERT_TRUE(scene.client.StepUntilIdle());
    // Takes the unfiltered list, so that the order between the two different commands can be
    // checked.
    const auto sent = scene.client.server().Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command(), "addunionmember");
    EXPECT_EQ(sent[1].command(), "removewantunionmemberall");
    // Owls left through the accept and Hawks through the reject-all, so nothing remains.
    EXPECT_TRUE(requests().m_ClanList.empty());
    EXPECT_EQ(scene.Queued(), (std::vector<std::string>{NumberedMessage::Text(151), NumberedMessage::Text(152)}));
}

}  // namespace
}  // namespace game
