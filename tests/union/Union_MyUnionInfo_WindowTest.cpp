/*
 * Drives the player's own union tab through taps and direct calls of its answer handlers, and
 * compares widgets, player records, gold and sent requests with what each answer should cause. The
 * fixture opens the union screen without a union, then empties the request log and message queue,
 * so tests start from a settled state. Later tests hold back an answer with a delay to see how
 * overlapping requests are ordered, and whether a late answer can bring back a union already left.
 */
#include "union/Union_MyUnionInfo_Window.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/NumberedMessage.h"
#include "data/ValueController.h"
#include "server/Fault.h"
#include "text/Format.h"
#include "union/UnionScene.h"
#include "union/UnionWindow.h"
#include "union/Union_CreateUnion_Window.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

// Builds the record of a "myunioninfo" answer: UnionRecord(9, 3, 250, "id", "Boss") gives
// "9`North`4321`2026-01-02`3`250`3`id`Boss`Be kind&". The fixed 3 after the points is the member
// count.
std::string UnionRecord(int index, int level, int points, const std::string& masterId, const std::string& masterNick) {
    return text::Format("{0}`North`4321`2026-01-02`{1}`{2}`3`{3}`{4}`Be kind&", index, level, points, masterId,
                        masterNick);
}

class Union_MyUnionInfo_WindowTest : public ::testing::Test {
protected:
    Union_MyUnionInfo_WindowTest() {
        // "3" is the answer for a player without a union. It is set before the screen opens
        // because opening sends the request.
        scene.Answer("myunioninfo", "3");
        screen().OpenWindow();
        EXPECT_TRUE(scene.client.StepUntilIdle());
        // Drops the request of this first opening, so the tests count just their own.
        scene.client.server().ClearRequests();
        scene.ClearQueue();
    }
    Union_MyUnionInfo_Window& window() { return *Main::m_Union_MyUnionInfo_Window; }
    UnionWindow& screen() { return *Main::m_UnionWindow; }
    ValueController& gold() { return *scene.user().m_GoldController; }
    // Enabled and shown are separate states: the join-request tab can be visible and still refuse
    // taps, as the "no clan" case below expects.
    bool TabEnabled(int tab) { return screen().m_TabBtns[static_cast<std::size_t>(tab)]->isEnabled(); }
    bool TabShown(int tab) { return screen().m_TabBtns[static_cast<std::size_t>(tab)]->gameObject().activeSelf(); }

    uniontest::UnionScene scene;
};

TEST_F(Union_MyUnionInfo_WindowTest, TabsFollowTheClanLinkAndTheUnionMaster) {
    struct Case {
        const char* who;
        bool inClan, inUnion, unionMaster;
        bool members, list, requests, requestsShown;
    };
    // Without a union the request tab keeps its shown state (shown from the
    // union master case before it).
    const Case cases[] = {
        {"no clan", false, false, false, false, true, false, true},
        {"member, not master", true, true, false, true, true, false, false},
        {"union master", true, true, true, true, true, true, true},
        {"left again", true, false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        // Both records are reset for each case, but the screen is not, which is why the order of
        // the cases matters.
        scene.myClan() = ClanData();
        scene.myUnion() = UnionData();
        if (c.inClan) scene.JoinClan(true);
        if (c.inUnion) scene.JoinUnion(c.unionMaster);
        screen().OpenWindow();
        EXPECT_TRUE(TabEnabled(UnionWindow::kMyUnionTab)) << c.who;
        EXPECT_EQ(TabEnabled(UnionWindow::kMemberTab), c.members) << c.who;
        EXPECT_EQ(TabEnabled(UnionWindow::kUnionListTab), c.list) << c.who;
        EXPECT_EQ(TabEnabled(UnionWindow::kMasterTab), c.requests) << c.who;
        EXPECT_EQ(TabShown(UnionWindow::kMasterTab), c.requestsShown) << c.who;
        // Lets the fetch of this opening finish, so its answer can't fall into the next case and
        // change the records placed there.
        ASSERT_TRUE(scene.client.StepUntilIdle());
    }
}

TEST_F(Union_MyUnionInfo_WindowTest, WithoutAUnionTheOfferAndTheClanMasterTextsShow) {
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    ASSERT_EQ(scene.Sent("myunioninfo").size(), 1u);
    EXPECT_EQ(scene.Sent("myunioninfo")[0].Value("UnionIndex"), "-1");
    EXPECT_EQ(window().m_GroupCreatePriceLabel->text(), "50,000,000");
    // The first object belongs to the union view and the second to the offer to create one;
    // exactly one of them is on show.
    EXPECT_FALSE(window().m_UnionShowHideObjs[0]->activeSelf());
    EXPECT_TRUE(window().m_UnionShowHideObjs[1]->activeSelf());
    window().ClickOpenCreateUnionWindowBtn();
    window().ClickLeaveUnionBtn();
    // The player has no clan here, so both buttons answer with a text. Queued gives the box on
    // show first and then the waiting ones, which is the order of the taps.
    EXPECT_EQ(scene.Queued(), (std::vector<std::string>{Union_MyUnionInfo_Window::kCreateOnlyClanMasterText,
                                                        Union_MyUnionInfo_Window::kLeaveOnlyClanMasterText}));
    EXPECT_FALSE(Main::m_Union_CreateUnion_Window->m_isVisible);
}

TEST_F(Union_MyUnionInfo_WindowTest, TheUnionViewDrawsPointsRewardRankAndMaster) {
    struct Case {
        int level, points;
        std::string masterNick;
        float gauge;
        const char* pointText;
        const char* reward;
        bool yellow;
    };
    // The gauge shows the points beyond the last full hundred: 250 gives 50/100 and 0.5, while 300
    // gives 0/100 and an empty gauge. The reward is 10000 times the level, so level 3 shows 30000.
    const Case cases[] = {
        {3, 250, "Boss", 0.5f, "50/100", "30000", false},
        {1, 300, "Hero", 0.0f, "0/100", "10000", true},
    };
    scene.JoinClan(true);
    for (const Case& c : cases) {
        // Master by nickname only: the id is someone else's.
        ASSERT_EQ(window().RES_myunioninfo("1", UnionRecord(9, c.level, c.points, "other-id", c.masterNick)), "1");
        EXPECT_FLOAT_EQ(window().m_GroupPointGauge->value(), c.gauge);
        EXPECT_EQ(window().m_GroupPointValueLabel->text(), c.pointText);
        EXPECT_EQ(window().m_DayRewardLabel->text(), c.reward);
        EXPECT_EQ(window().m_GroupRankLabel->text(), "0위");
        EXPECT_EQ(window().m_GroupMemberLabel->text(), "3 / 5");
        EXPECT_EQ(window().m_GroupHaveAzitNameLabel->text(), "없음");
        EXPECT_EQ(window().m_GroupNoticeLabel->text(), "Be kind");
        // Yellow and white differ in the blue part, 0 against 1. The second case is yellow because
        // its master's nickname, "Hero", is the player's own.
        EXPECT_EQ(window().m_GroupMasterNickNameLabel->color().b, c.yellow ? 0.0f : 1.0f);
    }
    // Just the clan was placed beforehand, so the union link, name and security code can only come
    // from the answer's record.
    EXPECT_EQ(scene.myClan().m_UnionIndex, 9);
    EXPECT_EQ(scene.myClan().m_UnionName, "North");
    EXPECT_EQ(scene.myUnion().m_UnionSecurityCode, 4321);
}

TEST_F(Union_MyUnionInfo_WindowTest, DonatingNeedsTenThousandGold) {
    scene.JoinClan(true);
    scene.JoinUnion(false);
    // After the leading 0 come the new gold total, the union's points and its level. The total of
    // 1 is chosen on purpose: subtracting 10,000 locally would give 0, so the check below shows
    // that the server's figure is taken.
    scene.Answer("uniongibu", "1", "0`1`260`3&");
    struct Case {
        long long gold;
        std::size_t sent;
    };
    // The two sides of the limit: 9999 is refused before a request is made, 10000 is just enough.
    for (const Case& c : {Case{9999, 0}, Case{10000, 1}}) {
        scene.client.server().ClearRequests();
        scene.ClearQueue();
        gold().SetValue(c.gold);
        window().ClickGetUnionGibuBtn();
        window().ClickGetUnionGibuBtn();  // a second tap while the first is in flight sends nothing
        ASSERT_TRUE(scene.client.StepUntilIdle());
        ASSERT_EQ(scene.Sent("uniongibu").size(), c.sent) << c.gold;
        if (c.sent == 0) {
            // A refused tap starts no request, so nothing blocks the second one and the message is
            // queued twice.
            EXPECT_EQ(scene.Queued(), (std::vector<std::string>{NumberedMessage::Text(125), NumberedMessage::Text(125)}));
        } else {
            EXPECT_EQ(scene.Sent("uniongibu")[0].Value("UnionIndex"), "9");  // the clan's link
            EXPECT_EQ(gold().GetValue(), 1);
            EXPECT_EQ(scene.myUnion().m_UnionPoint, 260);
            EXPECT_EQ(scene.myUnion().m_UnionLevel, 3);
        }
    }
}

// Two ways out of a union must end in the same state: the player's own leave, and a "myunioninfo"
// answer of "4" that says the clan was removed. The records are filled again for each case, so the
// second does not pass on the first one's reset.
TEST_F(Union_MyUnionInfo_WindowTest, LeavingAndRemovalResetTheUnionAndKeepTheNotice) {
    struct Case {
        const char* how;
        bool leave;
    };
    for (const Case& c : {Case{"leave", true}, Case{"removed", false}}) {
        scene.JoinClan(true);
        scene.JoinUnion(true);
        scene.myUnion().m_UnionNotice = "old notice";
        // Values other than 0 are needed in the two raid fields, or the reset checked below would
        // not show.
        scene.myUnion().m_CurRegUnionRaidBattleUniqueIndex = 5;
        scene.myUnion().m_CurRegAttackUnionRaidIndex = 3;
        scene.client.server().ClearRequests();
        if (c.leave) {
            window().ClickLeaveUnionBtn();
            scene.client.Step();
            ASSERT_TRUE(scene.client.messageBox().isShow);
            // Makes sure that the Yes below confirms the leave and not some other box in the
            // queue.
            ASSERT_EQ(scene.client.messageBox().m_CurWindowInfo.WindowType, GameMessageType::LeaveUnion);
            scene.Answer("leaveunion", "1", "0&");
            scene.client.messageBox().ClickYes();
        } else {
            scene.Answer("myunioninfo", "4");
            window().OpenWindow();
        }
        ASSERT_TRUE(scene.client.StepUntilIdle()) << c.how;
        scene.Answer("myunioninfo", "3");
        const UnionData& mine = scene.myUnion();
        EXPECT_EQ(mine.m_UnionIndex, -1) << c.how;
        EXPECT_EQ(mine.m_MasterUserID, "") << c.how;
        EXPECT_EQ(mine.m_UnionSecurityCode, 0) << c.how;
        EXPECT_EQ(mine.m_CurRegUnionRaidBattleUniqueIndex, 0) << c.how;
        EXPECT_EQ(mine.m_CurRegAttackUnionRaidIndex, 0) << c.how;
        EXPECT_EQ(mine.m_UnionNotice, "old notice") << c.how;
        EXPECT_EQ(scene.myClan().m_UnionIndex, -1) << c.how;
        EXPECT_EQ(scene.myClan().m_UnionName, "") << c.how;
        EXPECT_FALSE(TabEnabled(UnionWindow::kMasterTab)) << c.how;
        if (c.leave) {
            ASSERT_EQ(scene.Sent("leaveunion").size(), 1u);
            EXPECT_EQ(scene.Sent("leaveunion")[0].Value("UnionIndex"), "9");
            EXPECT_EQ(scene.Sent("leaveunion")[0].Value("ClanIndex"), "77");
            // The screen opened again and asked for the (now absent) union.
            EXPECT_EQ(scene.Sent("myunioninfo").size(), 1u);
            EXPECT_TRUE(screen().m_isVisible);
        }
        scene.ClearQueue();
    }
}

TEST_F(Union_MyUnionInfo_WindowTest, ADamagedOrEmptyAnswerChangesNothing) {
    scene.JoinClan(true);
    window().RES_myunioninfo("1", UnionRecord(9, 3, 250, "id", "Boss"));
    // A record cut short, one with a letter where the index belongs, and a good record followed by
    // a short one. The last shows that an answer is read whole before it is applied: union 10 must
    // not replace 9 although its own record is sound.
    const std::string bodies[] = {"10`Cats&", "x`Cats`1`d`1`1`1`m`B`n&", UnionRecord(10, 1, 1, "id", "B") + "11`Dogs&"};
    for (const std::string& body : bodies) {
        EXPECT_EQ(window().RES_myunioninfo("1", body), "0") << body;
        EXPECT_EQ(scene.myUnion().m_UnionIndex, 9) << body;
        EXPECT_EQ(scene.myUnion().m_UnionLevel, 3) << body;
    }
    // "1" without a record only redraws.
    EXPECT_EQ(window().RES_myunioninfo("1", ""), "1");
    EXPECT_EQ(scene.myUnion().m_UnionIndex, 9);
    // A refused donation or reward leaves the gold as it was.
    gold().SetValue(500);
    // Here the gold field is not a number, and the reward answer after it has no gold field at
    // all.
    window().RES_uniongibu("1", "0`x`1`1&");
    window().RES_getunionreward("1", "0&");
    EXPECT_EQ(gold().GetValue(), 500);
}

TEST_F(Union_MyUnionInfo_WindowTest, TheNoticeButtonIsTheUnionMastersAlone) {
    scene.JoinClan(true);
    scene.JoinUnion(false);
    window().ClickEditUnionNotice();
    EXPECT_EQ(scene.Queued(), std::vector<std::string>{NumberedMessage::Text(156)});
    scene.ClearQueue();
    // Placing the player again changes the master id to the player's, the one difference between
    // the two taps. The master's tap must queue no message.
    scene.JoinUnion(true);
    window().ClickEditUnionNotice();
    EXPECT_TRUE(scene.Queued().empty());
}

TEST_F(Union_MyUnionInfo_WindowTest, TheRewardTappedDuringADonationIsSentAfterItAndBothAnswersApply) {
    scene.JoinClan(true);
    scene.JoinUnion(false);
    gold().SetValue(50000);
    scene.Answer("uniongibu", "1", "0`40000`260`3&");
    scene.Answer("getunionreward", "1", "0`70000&");
    // Marks a reward as waiting to be taken; once the reward's answer is applied, the mark must be
    // back at 0.
    window().m_isExistUnionReward = 1;
    // Holds the donation's answer back, so that it is still in flight after three steps, when the
    // reward is tapped.
    scene.client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    window().ClickGetUnionGibuBtn();
    scene.client.Step(3);
    window().ClickGetUnionRewardBtn();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    const auto sent = scene.client.server().Requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command(), "uniongibu");
    EXPECT_EQ(sent[1].command(), "getunionreward");
    EXPECT_EQ(scene.myUnion().m_UnionPoint, 260);
    // Both answers carry a full gold total, so the one applied last decides: 70000 shows the
    // reward came after the donation's 40000.
    EXPECT_EQ(gold().GetValue(), 70000);
    EXPECT_EQ(window().m_isExistUnionReward, 0);
}

TEST_F(Union_MyUnionInfo_WindowTest, AnswersForTheUnionLeftMeanwhileLeaveTheRecordOfNoUnion) {
    // Leaving is on its way when the donation or the tab's refresh is tapped;
    // both are sent after it, and their answers are for the union left.
    const struct {
        const char* name;
        // A member pointer lets both cases share one body; the two methods take no arguments and
        // are called on the tab's window.
        void (Union_MyUnionInfo_Window::*tap)();
        // The donation's new total still counts, since the gold is the player's and not the
        // union's; reopening the tab leaves the 50000 alone.
        std::int64_t gold;
    } cases[] = {
        {"a donation", &Union_MyUnionInfo_Window::ClickGetUnionGibuBtn, 40000},
        {"the tab reopened", &Union_MyUnionInfo_Window::OpenWindow, 50000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene.JoinClan(true);
        scene.JoinUnion(true);
        gold().SetValue(50000);
        scene.Answer("leaveunion", "1", "0&");
        scene.Answer("uniongibu", "1", "0`40000`260`3&");
        // Answers by the union asked for. A request that still names union 9 gets a full record,
        // which would bring the union back if the tab applied it after the leave.
        scene.client.server().Handle("myunioninfo", [](const devserver::ServerRequest& request) {
            return request.Value("UnionIndex") == "9" ? devserver::Reply::Answer("1", UnionRecord(9, 3, 250, "id", "Boss"))
                                                       : devserver::Reply::Answer("3");
        });
        scene.client.server().ClearRequests();
        window().ClickLeaveUnionBtn();
        scene.client.Step();
        ASSERT_EQ(scene.client.messageBox().m_CurWindowInfo.WindowType, GameMessageType::LeaveUnion);
        // Set before the Yes, so the leave is still unanswered when the second action is tapped
        // three steps later.
        scene.client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
        scene.client.messageBox().ClickYes();
        scene.client.Step(3);
        (window().*c.tap)();
        ASSERT_TRUE(scene.client.StepUntilIdle());
        ASSERT_EQ(scene.Sent("leaveunion").size(), 1u);
        EXPECT_EQ(scene.myUnion().m_UnionIndex, -1);
        // The donation's answer holds 260 points and the refresh's 250, both at level 3, so zeros
        // here show that neither was written into the emptied record.
        EXPECT_EQ(scene.myUnion().m_UnionPoint, 0);
        EXPECT_EQ(scene.myUnion().m_UnionLevel, 0);
        EXPECT_EQ(scene.myClan().m_UnionIndex, -1);
        EXPECT_EQ(gold().GetValue(), c.gold);
        scene.ClearQueue();
    }
}

TEST_F(Union_MyUnionInfo_WindowTest, TheTabReopenedWhileItsUnionIsOnItsWayAsksOnlyForAnotherUnion) {
    scene.JoinClan(true);
    scene.JoinUnion(false);
    // "2" changes nothing, so the first answer can't overwrite the index this test sets while it
    // is on its way.
    scene.Answer("myunioninfo", "2");
    scene.client.server().InjectFault(devserver::Fault::Delay(std::chrono::milliseconds(300)));
    window().OpenWindow();
    scene.client.Step(3);
    window().OpenWindow();  // the same union: nothing more
    scene.myUnion().m_UnionIndex = 12;  // the union the clan now belongs to
    window().OpenWindow();
    ASSERT_TRUE(scene.client.StepUntilIdle());
    const auto sent = scene.Sent("myunioninfo");
    // Three openings give two requests: the second, for union 9 again, is dropped, and the third
    // is sent because it names union 12.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Value("UnionIndex"), "9");
    EXPECT_EQ(sent[1].Value("UnionIndex"), "12");
}

}  // namespace
}  // namespace game
