/*
 * Drives the union list window against a scripted server and checks the rows it shows, the
 * requests it sends and the messages it queues. The fixture opens the window and lets the first
 * list exchange finish, so a test starts with an idle client and an empty request log. Some tests
 * hand reply text straight to the RES_ handlers, which covers parsing and display without the
 * network. Others click and step the client, which covers the order of requests. The server time
 * is a global that decides which rows are listed, so it has to be set before a reply is handled.
 */
#include "union/Union_UnionList_Window.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/NumberedMessage.h"
#include "server/Fault.h"
#include "text/Format.h"
#include "union/UnionListSlot.h"
#include "union/UnionScene.h"
#include "widgets/Label.h"
#include "widgets/PooledList.h"
#include "widgets/TextInput.h"

namespace game {
namespace {

// One union row whose master was last seen that many seconds before the server time.
std::string UnionRow(int index, const std::string& name, double seenAgo) {
    // Fields are split by backticks and the row ends with an ampersand, so rows can be joined by
    // plain concatenation. At server time 1000000, UnionRow(1, "North", 10) ends in 999990`Boss1&.
    // The time is read when the row is built, so a later change of m_ServerTime changes the row's
    // age.
    return text::Format("{0}`{1}`2026-01-02`2`40`3`{2}`Boss{0}&", index, name,
                        static_cast<long long>(Main::m_ServerTime - seenAgo));
}

class Union_UnionList_WindowTest : public ::testing::Test {
protected:
    // The order matters: the answer must be in place before OpenWindow asks for the list, and the
    // log is cleared after the exchange has ended. Without the clearing, tests that count requests
    // would also count this first one.
    Union_UnionList_WindowTest() {
        Main::m_ServerTime = 1000000.0;
        scene.Answer("getunionlist", "-2");
        window().OpenWindow();
        EXPECT_TRUE(scene.client.StepUntilIdle());
        scene.client.server().ClearRequests();
    }
    Union_UnionList_Window& window() { return *Main::m_Union_UnionList_Window; }
    // Gives the visible rows in pool order. Both checks are needed because the pool keeps freed
    // rows for reuse, and those must not count as shown.
    std::vector<UnionListSlot*> ShownRows() {
        std::vector<UnionListSlot*> rows;
        const widgets::PooledList& pool = window().m_Rows.pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i) && pool.row(i)->activeSelf()) rows.push_back(pool.row(i)->GetComponent<UnionListSlot>());
        return rows;
    }

    uniontest::UnionScene scene;
};

TEST_F(Union_UnionList_WindowTest, UnionsOfMastersAwayForMoreThanADayAreLeftOut) {
    struct Case {
        const char* what;
        double serverTime;  // with a master seen at 900000
        bool listed;
    };
    // The limit is 86400 seconds. 986400 - 900000 is exactly that and stays, while 986401 gives
    // 86401 and drops out. A fraction of a second over the limit does not count, and a negative
    // age (899000 gives -1000) is still listed.
    const Case cases[] = {
        {"exactly one day", 986400.0, true},
        {"one second more", 986401.0, false},
        {"a day and a fraction", 986400.7, true},
        {"seen after the server time", 899000.0, true},
    };
    for (const Case& c : cases) {
        Main::m_ServerTime = c.serverTime;
        // The handler reports "1" even when the row is left out: an old union is filtered, not
        // treated as a bad reply.
        ASSERT_EQ(window().RES_getunionlist("1", "5`Away`2026-01-02`2`40`3`900000`Boss&"), "1");
        EXPECT_EQ(window().m_UnionList.size(), c.listed ? 1u : 0u) << c.what;
    }
}

TEST_F(Union_UnionList_WindowTest, RanksRunWithoutGapsAndTheOwnUnionIsYellow) {
    scene.JoinClan(false);
    scene.myClan().m_UnionName = "North";
    // Index 9 differs from the index 1 that North has in the reply, so the yellow row below can
    // only come from the name matching.
    scene.myClan().m_UnionIndex = 9;
    // "Gone" was seen 90000 seconds ago, over the 86400 limit. South is third in the reply but
    // must be ranked 2, so ranks are counted over the listed rows.
    const std::string body = UnionRow(1, "North", 10) + UnionRow(2, "Gone", 90000) + UnionRow(3, "South", 10);
    ASSERT_EQ(window().RES_searchunionlist("1", body), "1");
    const std::vector<UnionListSlot*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_RankingLabel->text(), "1");
    EXPECT_EQ(rows[1]->m_RankingLabel->text(), "2");
    EXPECT_EQ(rows[1]->m_pUnionData.m_UnionName, "South");
    EXPECT_EQ(rows[0]->m_UnionNameLabel->color().b, 0.0f);  // yellow
    EXPECT_EQ(rows[1]->m_UnionNameLabel->color().b, 1.0f);
    EXPECT_EQ(rows[0]->m_MemberCntLabel->text(), "3 / 5");
    // In a union: no join button on any row.
    EXPECT_FALSE(rows[0]->m_JoinBtnRoot->activeSelf());
    // Fewer unions later: the surplus row is hidden.
    window().RES_getunionlist("1", UnionRow(4, "East", 10));
    EXPECT_EQ(ShownRows().size(), 1u);
    window().RES_getunionlist("-2", "");
    EXPECT_TRUE(ShownRows().empty());
}

TEST_F(Union_UnionList_WindowTest, WithoutAUnionNameNoRowIsHighlighted) {
    // The player's clan has no union (empty name); a listed union with an empty name is not "own".
    window().RES_getunionlist("1", UnionRow(1, "", 10));
    ASSERT_EQ(ShownRows().size(), 1u);
    // The blue part stays 1, although comparing the two empty names alone would call them equal.
    EXPECT_EQ(ShownRows()[0]->m_UnionNameLabel->color().b, 1.0f);
    EXPECT_TRUE(ShownRows()[0]->m_JoinBtnRoot->activeSelf());
}

TEST_F(Union_UnionList_WindowTest, OnlyAClanMasterAsksToJoin) {
    window().RES_getunionlist("1", UnionRow(21, "Dawn", 10));
    UnionListSlot* row = ShownRows().at(0);
    row->ClickRegUnion();  // no clan at all: the join button shows, and refuses
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_TRUE(scene.Sent("addwantunionmember").empty());
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(168)});
    // Drops the refusal, so that the last check sees just the message from the successful request.
    scene.ClearQueue();

    scene.JoinClan(true);
    scene.Answer("addwantunionmember", "1", "Dawn&");
    row->ClickRegUnion();
    // The second click comes before the client has stepped, while the first request is still open.
    // It must add neither a request nor a message.
    row->ClickRegUnion();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("addwantunionmember").size(), 1u);
    EXPECT_EQ(scene.Sent("addwantunionmember")[0].Value("WantUnionIndex"), "21");
    EXPECT_EQ(scene.Sent("addwantunionmember")[0].Value("ClanIndex"), "77");
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{text::Format(NumberedMessage::Text(209), "Dawn")});
}

TEST_F(Union_UnionList_WindowTest, AnEmptySearchSendsNothingAndADamagedListKeepsTheRows) {
    window().ClickSearchUnionBtn();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    EXPECT_TRUE(scene.Sent("searchunionlist").empty());
    window().RES_getunionlist("1", UnionRow(1, "North", 10));
    // The second row has too few fields, which spoils the whole reply: "0" comes back and the
    // valid South row is not taken either. The old list may therefore be replaced only after the
    // full reply has been parsed.
    EXPECT_EQ(window().RES_getunionlist("1", UnionRow(2, "South", 10) + "3`Broken&"), "0");
    ASSERT_EQ(window().m_UnionList.size(), 1u);
    EXPECT_EQ(window().m_UnionList[0].m_UnionName, "North");
}

TEST_F(Union_UnionList_WindowTest, ASearchWhileTheListIsOnItsWayIsSentAfterItAndItsRowsStay) {
    scene.Answer("getunionlist", "1", UnionRow(1, "North", 10) + UnionRow(2, "South", 10));
    scene.Answer("searchunionlist", "1", UnionRow(2, "South", 10));
    // The delay has to be set before the window reopens, so that it holds back the list reply and
    // leaves time to search meanwhile.
    scene.client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    window().CloseWindow();
    window().OpenWindow();
    // Lets the list request go out without waiting for its reply. StepUntilIdle here would finish
    // the exchange and remove the overlap under test.
    scene.client.Step(3);
    window().m_SearchUnionNameInput->SetValue("South");
    window().ClickSearchUnionBtn();
    window().ClickSearchUnionBtn();  // the same name again: a doubled tap
    ASSERT_TRUE(scene.client.StepUntilIdle());
    const auto sent = scene.client.server().Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command(), "getunionlist");
    EXPECT_EQ(sent[1].command(), "searchunionlist");
    EXPECT_EQ(sent[1].Value("UnionName"), "South");
    // A single South row shows that the search result was applied last. Had the list reply
    // overwritten it, two rows would remain.
    ASSERT_EQ(window().m_UnionList.size(), 1u);
    EXPECT_EQ(window().m_UnionList[0].m_UnionName, "South");
}

TEST_F(Union_UnionList_WindowTest, AJoinToASecondUnionIsSentAfterTheFirst) {
    scene.JoinClan(true);
    window().RES_getunionlist("1", UnionRow(21, "Dawn", 10) + UnionRow(22, "Dusk", 10));
    // The reply depends on the requested index, so the queued messages show which request each
    // answer belongs to.
    scene.client.server().Handle("addwantunionmember", [](const devserver::ServerRequest& request) {
        return devserver::Reply::Answer("1", request.Value("WantUnionIndex") == "21" ? "Dawn&" : "Dusk&");
    });
    scene.client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    ShownRows().at(0)->ClickRegUnion();
    scene.client.Step(3);
    // Unlike a repeated click on one row, a click on another union during an open request must be
    // kept and sent later.
    ShownRows().at(1)->ClickRegUnion();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    const auto sent = scene.Sent("addwantunionmember");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("WantUnionIndex"), "21");
    EXPECT_EQ(sent[1].Value("WantUnionIndex"), "22");
    EXPECT_EQ(scene.Queued(), (std::vector<std::string>{text::Format(NumberedMessage::Text(209), "Dawn"),
                                                        text::Format(NumberedMessage::Text(209), "Dusk")}));
}

}  // namespace
}  // namespace game
