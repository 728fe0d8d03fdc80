/*
 * Drives the refining popup, and with it the sale, rune extraction and summon stone popups,
 * through the window pointers on Main. Most tests set counts and gold on the shared tables, open a
 * window, use its slider or button, then step the client until idle so that the reply of a handler
 * registered on the development server is applied. Others pass an answer body straight to a RES_
 * method, where a backtick parts the fields and an ampersand ends the record. Counts live in the
 * table rows, so a test and the windows see the same numbers.
 */
#include "items/RefiningWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/ItemsFixture.h"
#include "items/ExtractRuneWindow.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialItemManager.h"
#include "items/RefiningResultWindow.h"
#include "items/SellMaterialWindow.h"
#include "items/SellSummonStoneWindow.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

constexpr int kKryptonite = 61;  // grade 3

// The helpers return references, so writing krypton().m_CurCnt changes the very row that the
// windows read. They dereference the Main pointers unchecked and rely on the fixture having built
// the windows.
class RefiningWindowTest : public ItemsFixture {
protected:
    RefiningWindow& refining() { return *Main::m_RefiningWindow; }
    SellMaterialWindow& selling() { return *Main::m_SellMaterialWindow; }
    MaterialItemTable& krypton() { return Material(kKryptonite); }
    // A missing slider counts as not shown, so a case that expects no slider passes in both
    // situations.
    bool SliderShown(widgets::Slider* slider) { return slider && slider->gameObject().activeSelf(); }
};

// The chosen count is the smaller of the kryptonite owned and the refinings the gold pays for. At
// 3000 each, 9000 gold pays for 3 of the 12 owned, 2999 pays for none, and 90000 would pay for 30
// but only 1 is owned. With nothing to refine the price is blank and the button is off.
TEST_F(RefiningWindowTest, TheChosenCountIsCutToWhatTheGoldAndTheKryptonitePay) {
    struct Case {
        int owned;
        std::int64_t gold;
        int chosen;
        std::string price;
        bool enabled, slider;
    };
    // Unit price 1000 x grade 3.
    const Case cases[] = {
        {12, 9000, 3, "9,000", true, true},
        {12, 2999, 0, "", false, false},
        {1, 90000, 1, "3,000", true, false},
        {0, 90000, 0, "", false, false},
    };
    // Set before the first opening, because the count chosen on opening is worked out from this
    // price.
    refining().m_ServerRefinePrice = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // Closing first makes each case start afresh: a popup reopened while open on the same row
        // keeps its count, so the 3 of the first case could carry over into the second.
        refining().CloseWindow();
        krypton().m_CurCnt = c.owned;
        SetGold(c.gold);
        refining().OpenWindow(&krypton());
        EXPECT_EQ(refining().m_CurRefineCnt, c.chosen);
        EXPECT_EQ(refining().m_UseKryptonItemCntLabel->text(), std::to_string(c.chosen));
        EXPECT_EQ(refining().m_RefinePriceLabel->text(), c.price);
        EXPECT_EQ(refining().m_RefineBtn->isEnabled(), c.enabled);
        // The slider appears only when there is a choice to make: at a limit of 3, but not at 1 or
        // 0.
        EXPECT_EQ(SliderShown(refining().m_KryptonCntSlider), c.slider);
    }
    // The slider at its first position gives 1.
    krypton().m_CurCnt = 12;
    SetGold(9000);
    refining().CloseWindow();
    refining().OpenWindow(&krypton());
    refining().m_KryptonCntSlider->SetValue(0);
    EXPECT_EQ(refining().m_CurRefineCnt, 1);
    EXPECT_EQ(refining().m_RefinePriceLabel->text(), "3,000");
}

// Reopened while open with the count kept, each count popup follows the
// player's first slider move.
TEST_F(RefiningWindowTest, TheFirstSliderMoveAfterAReopeningCounts) {
    refining().m_ServerRefinePrice = 1000;
    SetGold(1000000);
    krypton().m_CurCnt = 8;
    RuneTable* rune = nullptr;
    // There is no break, so the last row in use wins; which rune it is does not matter here. Rows
    // can be empty, hence the test before the field is read.
    for (auto& row : tables().m_RNT)
        if (row && row->isUse != 0) rune = &*row;
    ASSERT_NE(rune, nullptr);
    rune->m_CurCnt = 8;
    ExtractRuneWindow& extract = *Main::m_ExtractRuneWindow;
    struct Popup {
        const char* name;
        std::function<void()> open;
        widgets::Slider* slider;
        std::function<int()> count;
    };
    // Each row pairs a popup with its slider and a way to read its count. The lambdas capture by
    // reference, so count() gives the value at the time of the call.
    const Popup popups[] = {
        {"refining", [&] { refining().OpenWindow(&krypton()); }, refining().m_KryptonCntSlider, [&] { return refining().m_CurRefineCnt; }},
        {"sale", [&] { selling().OpenWindow(&krypton()); }, selling().m_CntSlider, [&] { return selling().m_CurSellCnt; }},
        {"extraction", [&] { extract.OpenWindow(rune); }, extract.m_CntSlider, [&] { return extract.m_CurSellCnt; }},
    };
    for (const Popup& popup : popups) {
        SCOPED_TRACE(popup.name);
        ASSERT_NE(popup.slider, nullptr);
        popup.open();
        EXPECT_EQ(popup.count(), 8);
        // Eight positions spread from 0 to 1: position n of 8 is (n - 1) / 7.
        popup.slider->SetValue(3.0f / 7.0f);
        EXPECT_EQ(popup.count(), 4);
        popup.open();  // reopened while open: the count stays
        EXPECT_EQ(popup.count(), 4);
        // 1/7 is position 2 of 8. If the reopened popup swallowed this first move, the count would
        // still be 4.
        popup.slider->SetValue(1.0f / 7.0f);  // the first move after the reopening
        EXPECT_EQ(popup.count(), 2);
    }
}

// One click on a kryptonite slot opens two popups at once, and starting a refining has to close
// the sale so that the same kryptonite is not offered in both.
TEST_F(RefiningWindowTest, AKryptoniteSlotOpensRefiningAndSellingAndRefiningClosesTheSale) {
    krypton().m_CurCnt = 4;
    SetGold(100000);
    MaterialInvenSlot* slot = Main::m_RefiningWindow->m_MITSlot;
    ASSERT_NE(slot, nullptr);
    slot->SetData(&krypton(), MaterialInvenSlotOpenType::Inven);
    slot->ClickBtn();
    EXPECT_TRUE(refining().m_isVisible);
    EXPECT_TRUE(selling().m_isVisible);
    client.server().Handle("refining", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("0"); });
    refining().ClickRefineBtn();
    // Checked before the client steps: the sale closes on the click itself and does not wait for
    // the server's answer.
    EXPECT_FALSE(selling().m_isVisible);
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_TRUE(refining().m_isVisible);  // a refused refining keeps the popup
}

TEST_F(RefiningWindowTest, ARefiningSendsItsKeysAndAppliesGainsRubiesAndTotals) {
    // Empties the materials so that the total checked below is made up of this test's rows only: 9
    // kryptonite left plus 2 gained is 11.
    ClearMaterials();
    krypton().m_CurCnt = 12;
    SetGold(9000);
    std::string gains;
    // The gains are one number for each row of m_MIT, parted by commas. The 2 at position 11 is
    // the gain that Material(11) shows afterwards.
    for (std::size_t i = 0; i < tables().m_MIT.size(); ++i) gains += std::string(i ? "," : "") + (i == 11 ? "2" : "0");
    client.server().Handle("refining", [gains](const devserver::ServerRequest&) {
        // After the leading 0 come 3, equal to the count sent, then the gains list, the rubies
        // gained (30), the ruby total (130) and the gold total.
        return devserver::Reply::Records("1", {{"0", "3", gains, "30", "130", "0"}});
    });
    refining().OpenWindow(&krypton());
    refining().ClickRefineBtn();
    refining().ClickRefineBtn();  // one request per intent
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("refining");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(KeysOf(sent[0]), (std::vector<std::string>{"select", "UserID", "UseKryptoniteCnt", "MITIndex", "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent[0].Value("UseKryptoniteCnt"), "3");
    EXPECT_EQ(sent[0].Value("MITIndex"), "61");
    EXPECT_EQ(krypton().m_CurCnt, 9);
    EXPECT_EQ(Material(11).m_CurCnt, 2);
    // The row also holds what this refining brought, next to its total. Both are 2 because the
    // material started from zero.
    EXPECT_EQ(Material(11).m_RefineCurCnt, 2);
    EXPECT_EQ(Jewels(), 130);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Main::m_MaterialItemManager->GetTotalMITCnt(), 11);
    RefiningResultWindow& result = *Main::m_RefiningResultWindow;
    EXPECT_TRUE(result.m_isVisible);
    EXPECT_EQ(result.m_iGetRubyCnt, 30);
    // Only rows with a gain are listed, so the many zeros in the gains leave a single entry.
    ASSERT_EQ(result.m_RefineResultList.size(), 1u);
    EXPECT_TRUE(refining().m_isVisible);
    EXPECT_EQ(refining().m_KryptonItemCntLabel->text(), "9");
}

// A damaged body turns a "1" answer into "0", and no part of it may be applied.
TEST_F(RefiningWindowTest, ADamagedRefiningAnswerChangesNothing) {
    krypton().m_CurCnt = 12;
    SetGold(9000);
    refining().OpenWindow(&krypton());
    // One body is too short, one has an unreadable count, and one is broken only in its last
    // field. The last matters most: its 3 reads well, so kryptonite would fall to 9 if fields were
    // applied before the whole record was checked.
    const char* bodies[] = {"0`3&", "0`x`0`0`0`0&", "0`3`0`0`0`lots&"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        EXPECT_EQ(refining().RES_Refining("1", body), "0");
        EXPECT_EQ(krypton().m_CurCnt, 12);
        EXPECT_EQ(Gold(), 9000);
    }
    // An answer code other than 1 comes back as it is, and here the body is not needed.
    EXPECT_EQ(refining().RES_Refining("2", ""), "2");
}

TEST_F(RefiningWindowTest, SellingStartsAtTheWholeCountAndRaisesTheAchievementOnlyOnSuccess) {
    Main::m_MaterialItemManager->SetServerDropPercentString("40");
    // Both settings go in before the opening. At these values a grade 1 material brings 25 gold,
    // so 7 of them show 175.
    selling().m_ServerSellBasePrice = 10;
    Material(1).m_CurCnt = 7;  // grade 1: 25 gold each
    selling().OpenWindow(&Material(1));
    EXPECT_EQ(selling().m_CurSellCnt, 7);
    EXPECT_EQ(selling().m_PriceLabel->text(), "175");
    selling().m_CntSlider->SetValue(0);
    EXPECT_EQ(selling().m_CurSellCnt, 1);
    EXPECT_EQ(selling().m_PriceLabel->text(), "25");
    selling().OpenWindow(&Material(1));  // reopened on the same row while open: kept
    EXPECT_EQ(selling().m_CurSellCnt, 1);
    Material(2).m_CurCnt = 4;
    selling().OpenWindow(&Material(2));  // another row: its whole count
    EXPECT_EQ(selling().m_CurSellCnt, 4);
    // Coming back from another row counts as a new choice, so the count is the whole 7 again and
    // not the 1 picked earlier. The sales below depend on that 7.
    selling().OpenWindow(&Material(1));

    const int before = Achievement(SellMaterialWindow::kSoldAchievement);
    client.server().Handle("sellmaterial", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("0"); });
    selling().ClicBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Achievement(SellMaterialWindow::kSoldAchievement), before);  // refused: not counted
    EXPECT_EQ(Material(1).m_CurCnt, 7);
    EXPECT_TRUE(selling().m_isVisible);

    // Registering the same command again replaces the refusing handler, so the next sale succeeds.
    client.server().Handle("sellmaterial", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", "0", "0", "175", "0"}});
    });
    selling().ClicBtn();
    selling().ClicBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("sellmaterial");
    // One request from the refused sale and one from the double click; the second click sends
    // nothing while the first is under way.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(KeysOf(sent[1]), (std::vector<std::string>{"select", "UserID", "MITIndex", "sellcnt", "NewAchievementState",
                                                         "UserIDLoginKey", "LoginKey"}));
    EXPECT_EQ(sent[1].Value("sellcnt"), "7");
    // The achievement rises by the number sold, 7, and not by 1 for each sale.
    EXPECT_EQ(Achievement(SellMaterialWindow::kSoldAchievement), before + 7);
    EXPECT_EQ(Material(1).m_CurCnt, 0);
    EXPECT_EQ(Gold(), 175);
    EXPECT_FALSE(selling().m_isVisible);
    EXPECT_EQ(selling().RES_SellMaterial("1", "0`1`0&"), "0");  // short record: nothing
    EXPECT_EQ(Material(1).m_CurCnt, 0);
}

TEST_F(RefiningWindowTest, SummonStonePricesAndTheirSale) {
    // Stones 1 to 4 cost ten gold times their index; 0 and the out-of-range 9 both get 5.
    const std::pair<int, int> prices[] = {{0, 5}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {9, 5}};
    for (auto [stone, price] : prices) EXPECT_EQ(SellSummonStoneWindow::PricePerStone(stone), price) << stone;
    SellSummonStoneWindow& stones = *Main::m_SellSummonStoneWindow;
    SummonStoneTable* row = tables().Find_SUT_Table(4);
    ASSERT_NE(row, nullptr);
    row->m_CurCnt = 3;
    stones.OpenWindow(row);
    // Three stones of index 4 at 40 gold each.
    EXPECT_EQ(stones.m_PriceLabel->text(), "120");
    // The record names stone 77 although stone 4 was sold. The gold total and the closing of the
    // popup still take effect; only the message that needs that row is left out.
    client.server().Handle("sellsummonstone", [](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", "120", "0,0,0,0,0", "77", "3", "120"}});
    });
    stones.ClicBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(Sent("sellsummonstone")[0].Value("SummonStoneIndex"), "4");
    EXPECT_EQ(Gold(), 120);
    EXPECT_FALSE(stones.m_isVisible);
    EXPECT_TRUE(Queued().empty());  // no stone row 77: no message
}

}  // namespace
}  // namespace game
