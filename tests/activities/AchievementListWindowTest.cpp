/*
 * Drives the achievement window against a scripted server and checks the table rows, the list
 * slots, the lobby badge and the gold. Counts change through raises or the sign-in texts, and the
 * list and badge are then redrawn by an update call or by opening the window. Opening sends
 * summitAchive with the counters, and clicking a reward button sends getachievementreward; the
 * answers arrive only once the client is stepped. The last tests hand result and body straight to
 * the RES_ methods instead. Raises and claims name a row by its index, while the counter texts go
 * by table position.
 */
#include "activities/AchievementListWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "activities/AchievementListSlot.h"
#include "activities/RewardWindowFixture.h"
#include "data/ActivityRows.h"
#include "data/ValueController.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

// Builds a row whose open rewards are count / need - paid in whole numbers: count 25, need 10 and
// paid 1 leave one to claim. Index and position are separate things, so the tests can give rows
// indexes out of order.
AchievementTable Row(int index, int need, int gold, int count = 0, int paid = 0) {
    AchievementTable row;
    row.index = index;
    row.NeedCnts = need;
    row.RewardGoldCnts = gold;
    row.AchievementTitle = {"업적" + std::to_string(index), "Achievement", "", ""};
    row.m_CurCnt = count;
    row.m_CurGetRewardCnt = paid;
    return row;
}

class AchievementListWindowTest : public RewardWindowFixture {
protected:
    AchievementListWindow& window() { return *Main::m_AchievementListWindow; }
    TableSlots<AchievementTable>& rows() { return tables().m_ACV; }
    AchievementTable& at(std::size_t position) { return *rows()[position]; }

    // The rows in use, in the grid's order (ascending names).
    std::vector<AchievementListSlot*> ListedInOrder() {
        // The pool may hold rows that are not in use, so its size is not the number of
        // achievements listed.
        std::vector<AchievementListSlot*> listed;
        for (std::size_t i = 0; i < window().m_List.pool().size(); ++i) {
            if (!window().m_List.pool().isInUse(i)) continue;
            listed.push_back(window().m_List.pool().row(i)->GetComponent<AchievementListSlot>());
        }
        // Names compare as text, which agrees with number order as long as they have the same
        // length, as the seven-digit keys expected below do.
        std::sort(listed.begin(), listed.end(), [](auto* a, auto* b) { return a->gameObject().name() < b->gameObject().name(); });
        return listed;
    }
    // Looks the slot up again on each call, since a rebuild of the list may give an achievement
    // another pooled row. Null when the index is not listed.
    AchievementListSlot* SlotOf(int index) {
        for (AchievementListSlot* slot : ListedInOrder())
            if (slot->m_pACV->index == index) return slot;
        return nullptr;
    }
    bool BadgeShown() { return window().m_LobbyNoticeCntLabelRoot->activeSelf(); }
    // The report is accepted, and every claim pays one reward with the gold total given.
    void AnswerReportAndClaims(const std::string& goldTotal) {
        // Handlers must be in place before the window opens, because opening already sends the
        // report.
        client.server().Handle("summitAchive", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); });
        // The total is captured by value, as the handler runs later, when the client is stepped
        // and the argument is gone.
        client.server().Handle("getachievementreward", [goldTotal](const devserver::ServerRequest&) {
            return devserver::Reply::Records("1", {{"0", goldTotal, "1"}});
        });
    }
};

TEST_F(AchievementListWindowTest, RaisesFindTheRowByIndexAndTheCounterTextFollowsTablePositions) {
    // The indexes are out of order and position 2 is empty, so a lookup that mistook an index for
    // a position would raise the wrong row. The empty position still writes a 0, which keeps the
    // later counts in their places.
    rows() = {Row(7, 10, 100, 5), Row(3, 5, 50, 0), std::nullopt, Row(12, 1, 10, 12)};
    window().AddAchievementCnt(3, 2);
    window().AddAchievementCnt(12, 1);
    window().AddAchievementCnt(99, 5);  // no such row: dropped
    EXPECT_EQ(at(1).m_CurCnt, 2);
    EXPECT_EQ(at(3).m_CurCnt, 13);
    EXPECT_EQ(window().CreateAchievementString(), "5,2,0,13");

    // A single row gives no separator.
    rows() = {Row(0, 1, 1, 0)};
    EXPECT_EQ(window().CreateAchievementString(), "0");
}

TEST_F(AchievementListWindowTest, ARaiseNeverOverflowsTheCount) {
    // 47 below the largest int, so adding 1000 has to stop at the limit instead of wrapping to a
    // negative count.
    rows() = {Row(1, 1, 1, 2147483600)};
    window().AddAchievementCnt(1, 1000);
    EXPECT_EQ(at(0).m_CurCnt, 2147483647);
}

TEST_F(AchievementListWindowTest, SignInTextsSetCountsByPosition) {
    rows() = {Row(7, 10, 100), Row(3, 5, 50), Row(1, 2, 10)};
    window().LoadDBAchievementState("25,4,x");
    window().LoadDBAchievementGetRewardState("1,0,3");
    EXPECT_EQ(at(0).m_CurCnt, 25);
    EXPECT_EQ(at(1).m_CurCnt, 4);
    EXPECT_EQ(at(2).m_CurCnt, 0);  // not a number: kept
    EXPECT_EQ(at(0).m_CurGetRewardCnt, 1);
    EXPECT_EQ(at(2).m_CurGetRewardCnt, 3);

    // An empty text changes nothing; the 25 and 4 loaded above are still there for the short text
    // that follows.
    window().LoadDBAchievementState("");
    window().LoadDBAchievementState("9");  // short: the missing positions keep theirs
    EXPECT_EQ(at(0).m_CurCnt, 9);
    EXPECT_EQ(at(1).m_CurCnt, 4);
}

TEST_F(AchievementListWindowTest, ARowShowsProgressClaimsAndItsSortKey) {
    struct Case {
        int index, need, count, paid;
        std::string progress, button;
        bool enabled;
        std::string name;
        float gauge;
    };
    // The name is 9999999 less 1000 per claimable reward, the progress in percent and the index.
    // For the first case 25 / 10 - 1 = 1 reward, 5 of 10 is 50 percent and the index is 4, so
    // 9999999 - 1054 = 9998945. The third has 0 - 2 = -2 rewards, which count as none: 9999999 -
    // 30 - 2 = 9999967.
    const Case cases[] = {
        {4, 10, 25, 1, "5/10", "보상받기 ( 1 )", true, "9998945", 0.5f},
        {4, 10, 9, 0, "9/10", "보상받기", false, "9999905", 0.9f},
        {2, 10, 3, 2, "3/10", "보상받기", false, "9999967", 0.3f},  // below what was paid: claimable < 0
        {6, 10, 30, 0, "0/10", "보상받기 ( 3 )", true, "9996993", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is replaced for each case, so the list must be rebuilt before a slot is looked
        // up; slots of the earlier case refer to the old row.
        rows() = {Row(c.index, c.need, 1500, c.count, c.paid)};
        window().UpdateList();
        AchievementListSlot* slot = SlotOf(c.index);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->m_ProgressTextLabel->text(), c.progress);
        EXPECT_FLOAT_EQ(slot->m_CurProgressGauge->value(), c.gauge);
        EXPECT_EQ(slot->m_AchievementExpLabel->text(), std::to_string(c.count));
        EXPECT_EQ(slot->m_RewardRubyCntLabel->text(), "1,500");
        EXPECT_EQ(slot->m_AchievementNameLabel->text(), std::to_string(c.index) + ". 업적" + std::to_string(c.index));
        EXPECT_EQ(slot->m_RewardBtnLabel->text(), c.button);
        EXPECT_EQ(slot->m_RewardBtn->isEnabled(), c.enabled);
        EXPECT_EQ(slot->gameObject().name(), c.name);
    }
}

TEST_F(AchievementListWindowTest, TheListPutsClaimableRowsFirstThenProgressThenHigherIndex) {
    // The amounts taken off the name are 51, 52, 1023 and 84 for rows 1 to 4. The largest gives
    // the smallest name, so row 3 leads, and rows 1 and 2 with equal progress are split by index
    // alone.
    rows() = {Row(1, 10, 1, 5), Row(2, 10, 1, 5), Row(3, 10, 1, 12), Row(4, 10, 1, 8)};
    window().UpdateList();
    std::vector<int> order;
    for (AchievementListSlot* slot : ListedInOrder()) order.push_back(slot->m_pACV->index);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));

    // Rebuilding reuses the pooled rows.
    const std::size_t pooled = window().m_List.pool().size();
    window().UpdateList();
    EXPECT_EQ(window().m_List.pool().size(), pooled);
}

TEST_F(AchievementListWindowTest, TheBadgeCountsClaimableRewards) {
    // The rows give 2, 1 and 0 - 2 = -2 rewards. The negative one must not eat into the others, so
    // the badge shows 3 and not 1.
    rows() = {Row(1, 10, 1, 25, 0), Row(2, 5, 1, 5, 0), Row(3, 10, 1, 3, 2)};
    window().UpdateNoticeOnly();
    EXPECT_EQ(window().m_LobbyNoticeCnt, 3);
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(window().m_LobbyNoticeCntLabel->text(), "3");

    rows() = {Row(1, 10, 1, 0, 0)};
    window().UpdateNoticeOnly();
    EXPECT_FALSE(BadgeShown());
}

TEST_F(AchievementListWindowTest, OpeningReportsEveryCounter) {
    rows() = {Row(1, 10, 1, 5), Row(2, 10, 1, 7)};
    client.server().Handle("summitAchive", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1", "0&"); });
    window().OpenWindow();
    EXPECT_TRUE(window().m_isVisible);
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("summitAchive");
    // One report carries all counters, joined in table order, rather than one request for each
    // row.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("NewAchievementState"), "5,7");
    EXPECT_TRUE(Queued().empty());
}

TEST_F(AchievementListWindowTest, AClaimCreditsTheSelectedRowAndTheGold) {
    // 25 / 10 - 1 leaves exactly one reward, so a single claim uses it up and the button must turn
    // off.
    rows() = {Row(4, 10, 100, 25, 1)};
    AnswerReportAndClaims("123456");
    window().OpenWindow();
    ASSERT_TRUE(client.StepUntilIdle());
    AchievementListSlot* slot = SlotOf(4);
    ASSERT_NE(slot, nullptr);
    slot->m_RewardBtn->Click();
    ASSERT_TRUE(client.StepUntilIdle());

    const auto sent = Sent("getachievementreward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("ACVIndex"), "4");
    EXPECT_EQ(at(0).m_CurGetRewardCnt, 2);
    // The answer carries the new gold total, not an amount to add, so the row's own reward of 100
    // plays no part here.
    EXPECT_EQ(user().m_GoldController->GetValue(), 123456);
    EXPECT_EQ(slot->m_RewardBtnLabel->text(), "보상받기");
    EXPECT_FALSE(slot->m_RewardBtn->isEnabled());
    // The badge keeps its count until the window closes.
    EXPECT_EQ(window().m_LobbyNoticeCntLabel->text(), "1");
    window().CloseWindow();
    EXPECT_FALSE(BadgeShown());
}

TEST_F(AchievementListWindowTest, AClaimTappedWhileTheOpeningReportIsInFlightIsSentAfterIt) {
    rows() = {Row(4, 10, 100, 25, 1)};
    AnswerReportAndClaims("700");
    window().OpenWindow();
    ASSERT_NE(SlotOf(4), nullptr);
    // No step lies between opening and click, so both requests are pending together and their
    // order is put to the test.
    SlotOf(4)->m_RewardBtn->Click();  // the report of the opening is not answered yet
    ASSERT_TRUE(client.StepUntilIdle());

    const auto requests = client.Requests();
    std::vector<std::string> order;
    // Other commands may be among the requests, so just the two of interest are compared.
    for (const auto& request : requests)
        if (request.command() == "summitAchive" || request.command() == "getachievementreward")
            order.push_back(request.command());
    EXPECT_EQ(order, (std::vector<std::string>{"summitAchive", "getachievementreward"}));
    EXPECT_EQ(at(0).m_CurGetRewardCnt, 2);
    EXPECT_EQ(user().m_GoldController->GetValue(), 700);
}

TEST_F(AchievementListWindowTest, AClaimCreditsTheRowSentEvenWhenAnotherIsSelectedByTheAnswer) {
    rows() = {Row(4, 10, 100, 25, 1), Row(5, 10, 100, 25, 0)};
    AnswerReportAndClaims("500");
    window().OpenWindow();
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_NE(SlotOf(4), nullptr);
    ASSERT_NE(SlotOf(5), nullptr);
    SlotOf(4)->m_RewardBtn->Click();
    // Changed before the step that delivers the answer; crediting whatever is selected at that
    // time would pay row 5 instead of row 4.
    window().m_CurSelectedUpdateSlot = SlotOf(5);  // the player picked another row meanwhile
    ASSERT_TRUE(client.StepUntilIdle());

    ASSERT_EQ(Sent("getachievementreward").size(), 1u);
    EXPECT_EQ(Sent("getachievementreward")[0].Value("ACVIndex"), "4");
    EXPECT_EQ(at(0).m_CurGetRewardCnt, 2);
    EXPECT_EQ(at(1).m_CurGetRewardCnt, 0);
}

TEST_F(AchievementListWindowTest, RefusedOrDamagedClaimsCreditNothing) {
    struct Case {
        std::string result, body, returned;
        std::vector<std::string> queued;
    };
    // In the last case the first record is good by itself, but 1 + 1 + 2147483647 exceeds the int
    // range. The whole answer is dropped, so the good record pays nothing either. Results 2 and 7
    // are passed back without a message, while a damaged body under result 1 counts as a failure
    // and returns 0.
    const Case cases[] = {
        {"0", "", "0", {"fail"}},
        {"2", "", "2", {}},
        {"7", "", "7", {}},
        {"1", "0`5000&", "0", {"fail"}},              // short record
        {"1", "0`5000`x&", "0", {"fail"}},            // not a number
        {"1", "0`5000`-3&", "0", {"fail"}},           // paid counts never lower
        {"1", "0`5000`1&0`6000`2147483647&", "0", {"fail"}},  // past the int range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        rows() = {Row(4, 10, 100, 25, 1)};
        window().UpdateList();
        // No request was sent, so the row for the claim is selected by hand. An answer taken by
        // mistake would then show up as a paid count other than 1.
        window().m_CurSelectedUpdateSlot = SlotOf(4);
        // Ten differs from the totals in the bodies, so gold taken from a rejected answer would be
        // noticed.
        user().m_GoldController->SetValue(10);
        ClearQueued();
        EXPECT_EQ(window().RES_GetAchievementReward(c.result, c.body), c.returned);
        EXPECT_EQ(at(0).m_CurGetRewardCnt, 1);
        EXPECT_EQ(user().m_GoldController->GetValue(), 10);
        EXPECT_EQ(Queued(), c.queued);
    }
}

// The handler returns 1 for an accepted report and leaves the message queue empty; a 0 comes back
// as 0 with one fail message.
TEST_F(AchievementListWindowTest, ASummitRefusalShowsFail) {
    EXPECT_EQ(window().RES_summitAchive("0", ""), "0");
    EXPECT_EQ(Queued(), (std::vector<std::string>{"fail"}));
    ClearQueued();
    EXPECT_EQ(window().RES_summitAchive("1", "0&"), "1");
    EXPECT_TRUE(Queued().empty());
}

}  // namespace
}  // namespace game
