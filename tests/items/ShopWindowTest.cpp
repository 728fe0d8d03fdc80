/*
 * Covers the shop from its listed rows to the answers of its purchases, and the reward for
 * watching a video. A slot click selects a row, the buy button checks it and opens a popup, and
 * the confirm button sends the command; the reply then sets the player's totals while the client
 * steps. The checks and the command names are also called as static functions on hand-made rows,
 * and the RES_ methods with raw bodies.
 */
#include "items/ShopWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <limits>
#include <string>
#include <vector>

#include "core/MainScene.h"
#include "items/BuyGoldSlot.h"
#include "core/LobbyWindowManager.h"
#include "items/ItemsFixture.h"
#include "platform/RewardedAd.h"
#include "widgets/Label.h"

namespace game {
namespace {

class ShopWindowTest : public ItemsFixture {
protected:
    ShopWindow& shop() { return *Main::m_ShopWindow; }
    // The shop also has slots that hold no row at the moment; m_isUse tells the filled ones apart.
    std::vector<BuyGoldSlot*> Listed() {
        std::vector<BuyGoldSlot*> slots;
        for (BuyGoldSlot* slot : shop().gameObject().GetComponentsInChildren<BuyGoldSlot>(false))
            if (slot->m_isUse) slots.push_back(slot);
        return slots;
    }
    // Looks only at what is listed now, so null means the row is not on the current tab or not yet
    // unlocked. Tests use it for both purposes.
    BuyGoldSlot* SlotOf(const std::string& code) {
        for (BuyGoldSlot* slot : Listed())
            if (slot->m_pSHT && slot->m_pSHT->googlecode == code) return slot;
        return nullptr;
    }
    // Sets just the three fields the static checks are tested on, in the order price type, price,
    // kind of goods.
    ShopTable Row(int priceType, int price, int getType) {
        ShopTable row;
        row.needpricetype = priceType;
        row.needprice = price;
        row.gettype = getType;
        return row;
    }
};

TEST_F(ShopWindowTest, RowsAreListedOnceTheirStageIsCleared) {
    // Set before the shop opens, since the list is built against the highest cleared stage.
    user().m_UserInfo.m_iMaxClearStageIndex = 9;
    Main::m_LobbyWindowManager->ClickShop();  // the lobby's shop button
    ASSERT_TRUE(shop().m_isVisible);
    EXPECT_NE(SlotOf("ticket_30"), nullptr);       // unlocked at 9: listed
    EXPECT_EQ(SlotOf("summonstone_2"), nullptr);  // unlocked at 19: not yet
    EXPECT_EQ(SlotOf("gold_10000"), nullptr);     // the Gold tab's
    // Changing the tab lists other rows, which is why gold_10000 can be found only from here on.
    shop().ClickGoldTab();
    EXPECT_NE(SlotOf("gold_150000"), nullptr);
    EXPECT_EQ(SlotOf("gold_350000"), nullptr);
    EXPECT_EQ(SlotOf("gold_10000")->m_NeedPriceLabel->text(), "50");
}

TEST_F(ShopWindowTest, TheBuyChecksComeInTheirOrder) {
    struct Case {
        ShopTable row;
        std::int64_t tickets, gold, jewels;
        int refusal;
    };
    // A refusal is a message number, and 0 means the purchase may go on. Price type 2 is paid in
    // jewels and 1 in gold. With 200001 tickets and no jewels both checks would fail, and 195
    // shows that the ticket limit comes first; exactly 200000 still passes.
    const Case cases[] = {
        {Row(2, 30, 3), 200001, 0, 0, 195},      // the ticket limit before the currency
        {Row(2, 30, 3), 200000, 0, 30, 0},
        {Row(2, 30, 3), 0, 0, 29, 123},
        {Row(1, 5000, 4), 0, 5000, 0, 0},       // exactly the price passes
        {Row(1, 5000, 4), 0, 4999, 0, 125},
        {Row(1, 100, 1), 0, 100, 0, 0},         // a pair no purchase serves still opens the popup
    };
    for (const Case& c : cases) {
        // All three totals are set for each case because BuyRefusal reads them from the user, and
        // values would otherwise carry over.
        user().m_RaidTicketController->SetValue(c.tickets);
        SetGold(c.gold);
        SetJewels(c.jewels);
        EXPECT_EQ(ShopWindow::BuyRefusal(c.row), c.refusal) << c.row.gettype << " " << c.gold << " " << c.jewels;
    }
    // The command follows from the price type and the kind of goods together; the price itself
    // does not matter.
    EXPECT_EQ(ShopWindow::PurchaseCommand(Row(1, 100, 1)), "");
    EXPECT_EQ(ShopWindow::PurchaseCommand(Row(2, 1, 25)), "buypotion");
    EXPECT_EQ(ShopWindow::PurchaseCommand(Row(2, 1, 12)), "buymitbox");
    EXPECT_EQ(ShopWindow::PurchaseCommand(Row(1, 1, 8)), "buysummonstone");
    // Without a selection the buy button does nothing.
    shop().OpenWindow();
    shop().ClickBuyBtn();
    EXPECT_FALSE(shop().m_ShopBuyPopUpWindow.m_isVisible);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ShopWindowTest, ABuyingGoesOutOnceAndItsAnswerSetsTheTotals) {
    shop().OpenWindow();
    SetJewels(100);
    BuyGoldSlot* tickets = SlotOf("ticket_5");
    ASSERT_NE(tickets, nullptr);
    tickets->ClickBtn();
    EXPECT_TRUE(tickets->m_FocusFrameObj->activeSelf());
    client.server().Handle("buyticket", [](const devserver::ServerRequest&) {
        // Two records in one answer: tickets 15 then 20, jewels 70 then 40. The fields are totals,
        // so the last record decides and nothing is added up.
        return devserver::Reply::Records("1", {{"0", "5", "15", "70"}, {"0", "5", "20", "40"}});
    });
    shop().ClickBuyBtn();
    ASSERT_TRUE(shop().m_ShopBuyPopUpWindow.m_isVisible);
    shop().ClickConfirmBtn();
    // The popup can be opened again while the first purchase is under way, but confirming it must
    // not send a second request.
    shop().ClickBuyBtn();
    shop().ClickConfirmBtn();  // under way: nothing sent, the popup closes
    EXPECT_FALSE(shop().m_ShopBuyPopUpWindow.m_isVisible);
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("buyticket");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(KeysOf(sent[0]), (std::vector<std::string>{"select", "UserID", "productId", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent[0].Value("productId"), "ticket_5");
    EXPECT_EQ(user().m_RaidTicketController->GetValue(), 20);
    EXPECT_EQ(Jewels(), 40);
    EXPECT_EQ(Queued().size(), 2u);  // one message a record
}

TEST_F(ShopWindowTest, PurchaseAnswersOtherThanOneShowTheirPrefixAndChangeNothing) {
    SetGold(10);
    SetJewels(10);
    // A code other than 1 is returned unchanged and shown after a fixed prefix that differs
    // between the commands.
    EXPECT_EQ(shop().RES_BuyGold("0", ""), "0");
    EXPECT_EQ(shop().RES_buypotion("3", ""), "3");
    EXPECT_EQ(Queued(), (std::vector<std::string>{"RES_BuyGold 0", "RES_Potion3"}));
    ClearQueued();
    EXPECT_EQ(shop().RES_BuyGold("1", ""), "1");  // no record: one message with 0
    EXPECT_EQ(Queued().size(), 1u);
    // An unreadable field turns the answer into "0" before gold or jewels are touched.
    EXPECT_EQ(shop().RES_BuyGold("1", "0`5`lots`1&"), "0");
    EXPECT_EQ(shop().RES_buymitbox("1", "0`x&"), "0");
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(Jewels(), 10);
    const int before = Material(88).m_CurCnt;
    EXPECT_EQ(shop().RES_buymitbox("1", "0`0`5&"), "1");
    // The count goes up by 10, a number the record does not hold, while the jewels are set to its
    // last field, 5.
    EXPECT_EQ(Material(88).m_CurCnt, before + 10);
    EXPECT_EQ(Jewels(), 5);
}

TEST_F(ShopWindowTest, GoodsBoughtOntoAFullCountLeaveItFull) {
    constexpr int kMost = std::numeric_limits<int>::max();
    SetJewels(100);
    Material(88).m_CurCnt = kMost;
    Material(105).m_CurCnt = kMost;
    // Adding to a count at the largest int would overflow, so it stays there. The answer still
    // counts as a success and its jewel total is applied: 90 here, then 80.
    EXPECT_EQ(shop().RES_buymitbox("1", "0`0`90&"), "1");
    EXPECT_EQ(shop().RES_buypotion("1", "0`105`80&"), "1");
    EXPECT_EQ(Material(88).m_CurCnt, kMost);
    EXPECT_EQ(Material(105).m_CurCnt, kMost);
    EXPECT_EQ(Jewels(), 80);
}

TEST_F(ShopWindowTest, TheThreeAdvertisementOutcomes) {
    struct Case {
        platform::AdResult outcome;
        bool requested;
        int message;
    };
    const Case cases[] = {{platform::AdResult::Finished, true, 199}, {platform::AdResult::Skipped, false, 193},
                          {platform::AdResult::Failed, false, 194}};
    client.server().Handle("getostreladsreward", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("1"); });
    platform::RewardedAd& ads = client.scene().rewardedAd();
    EXPECT_TRUE(ads.initialized());
    // Sent requests add up over the three cases, so the expected number does too. Only a finished
    // video asks the server for a reward.
    std::size_t requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        ClearQueued();
        ads.SetSettings({true, c.outcome});
        shop().ClickShowOstrelAds();
        // The click only starts the video. Its outcome comes while the client steps, so the
        // stopped time can be seen here; each of the outcomes has to set it back to 1.
        EXPECT_EQ(client.runtime().time().timeScale, 0.0f);  // the game waits for the video
        client.Step();
        ASSERT_TRUE(client.StepUntilIdle());
        EXPECT_EQ(client.runtime().time().timeScale, 1.0f);
        if (c.requested) ++requests;
        EXPECT_EQ(Sent("getostreladsreward").size(), requests);
        ASSERT_FALSE(Queued().empty());
        EXPECT_EQ(Queued().back(), Message(c.message));
    }
    ClearQueued();
    // A refused reward has its own message, 200, and the code is passed on.
    EXPECT_EQ(shop().RES_getostreladsreward("5", ""), "5");
    EXPECT_EQ(Queued(), std::vector<std::string>{Message(200)});
}

// The second video ends while the first reward request is still waiting for its answer. Both
// rewards are due, so a guard that dropped the second would leave one request in place of two.
TEST_F(ShopWindowTest, ASecondVideoFinishedWhileTheFirstRewardIsAskedForIsRewardedToo) {
    int answered = 0;
    client.server().Handle("getostreladsreward", [&answered](const devserver::ServerRequest&) {
        // The first answer takes long enough for the second video to end.
        if (answered++ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return devserver::Reply::Answer("1");
    });
    platform::RewardedAd& ads = client.scene().rewardedAd();
    ads.SetSettings({true, platform::AdResult::Finished});
    shop().ClickShowOstrelAds();
    client.Step();
    shop().ClickShowOstrelAds();
    client.Step();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("getostreladsreward").size(), 2u);
    EXPECT_EQ(answered, 2);
    ASSERT_FALSE(Queued().empty());
    EXPECT_EQ(Queued().back(), Message(199));
}

}  // namespace
}  // namespace game
