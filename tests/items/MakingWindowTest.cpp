/*
 * Drives the making room through its tabs, rows and popup against a scripted server, and checks
 * what is listed, counted, sent and booked. A test writes owned counts straight into the material
 * rows, opens a recipe from its tab so that the popup works out how many can be made, chooses a
 * count with the slider and presses make. Once the client has been stepped until idle, gold holds
 * the figure from the answer, while the client itself has taken the materials and added the
 * product. Counts written after a popup was opened are picked up by opening the recipe again.
 */
#include "items/MakingWindow.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "data/ValueController.h"
#include "items/ItemsFixture.h"
#include "items/MakingItemSlot.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

constexpr int kStoneRecipe = 0;    // summon stone 0: 5 of 11, 3 of 21, 1 of 61
constexpr int kMedalRecipe = 5;    // medals: 3 of 57, 3 of 58
constexpr int kEquipRecipe = 100;  // knight slot 0, step 0

// Starts a test with the sample tables, no gold, no jewels and no materials, so the counts a test
// sets are the whole of what the player owns.
class MakingWindowTest : public ItemsFixture {
protected:
    MakingWindowTest() {
        // Runs before the room opens, so the rows are first filled from zero counts and not from
        // those the sample tables carry.
        ClearMaterials();
        room().OpenWindow();
    }
    MakingWindow& room() { return *Main::m_MakingWindow; }
    MakingPopUpWindow& popup() { return room().m_MakingPopUpWindow; }
    std::vector<MakingItemSlot*> Rows() {
        std::vector<MakingItemSlot*> rows;
        // Passing false leaves out inactive objects; the check on m_isUse also drops slots that
        // hold no recipe now. The result covers the selected tab alone, in the order the rows
        // stand in the hierarchy.
        for (MakingItemSlot* row : room().gameObject().GetComponentsInChildren<MakingItemSlot>(false))
            if (row->m_isUse && row->gameObject().activeInHierarchy()) rows.push_back(row);
        return rows;
    }
    // Finds a recipe on the selected tab only, so the right tab must be clicked first; otherwise
    // the result is null.
    MakingItemSlot* RowOf(int recipe) {
        for (MakingItemSlot* row : Rows())
            if (row->m_pMIX && row->m_pMIX->m_iIndex == recipe) return row;
        return nullptr;
    }
    // Opens the recipe's popup from its row on the tab that lists it.
    void OpenRecipe(int recipe, void (MakingWindow::*tab)()) {
        (room().*tab)();
        MakingItemSlot* row = RowOf(recipe);
        // These asserts need a function that returns void, and a failing one leaves this helper
        // but not the test that called it.
        ASSERT_NE(row, nullptr) << recipe;
        row->ClickBtn();
        ASSERT_TRUE(popup().m_isVisible);
        // Compares addresses: the popup must point at the table's own row, not at a copy of it.
        ASSERT_EQ(popup().m_pMIX, &Recipe(recipe));
    }
    bool SliderShown() { return popup().m_MakingCntSlider->gameObject().activeSelf(); }
    // Builds one "0" for each place in the recipe table, empty places included, as the third field
    // of a making answer. Three places would give "0,0,0".
    std::string Zeros() {
        std::string text;
        for (std::size_t i = 0; i < tables().m_MIX.size(); ++i) text += i == 0 ? "0" : ",0";
        return text;
    }
};

TEST_F(MakingWindowTest, EachTabListsItsResultTypesInTableOrder) {
    struct Tab {
        void (MakingWindow::*click)();
        MakingRoomSortingType type;
    };
    const Tab tabs[] = {{&MakingWindow::ClickSort0, MakingRoomSortingType::SummonStone},
                        {&MakingWindow::ClickSort1, MakingRoomSortingType::PrincessCustom},
                        {&MakingWindow::ClickSort2, MakingRoomSortingType::Artifact},
                        {&MakingWindow::ClickSort3, MakingRoomSortingType::ETC}};
    // Adds up the rows of the four tabs. Compared with the number of recipes below, it shows a
    // recipe that no tab lists, or one that two tabs list, which the check within a tab would not
    // notice.
    std::size_t listed = 0;
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(static_cast<int>(tab.type));
        (room().*tab.click)();
        std::vector<int> expected;
        // The expected list follows the table and the same Lists rule the window offers, so this
        // checks order and completeness; the rule itself is pinned for ETC by the last three
        // lines.
        for (auto& row : tables().m_MIX)
            if (row && MakingWindow::Lists(tab.type, row->m_iResultType)) expected.push_back(row->m_iIndex);
        std::vector<int> shown;
        for (MakingItemSlot* row : Rows()) shown.push_back(row->m_pMIX->m_iIndex);
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown, expected);
        listed += shown.size();
    }
    // Every recipe stands on exactly one tab; ETC holds medals and MP potions.
    std::size_t recipes = 0;
    for (auto& row : tables().m_MIX)
        if (row) ++recipes;
    EXPECT_EQ(listed, recipes);
    EXPECT_TRUE(MakingWindow::Lists(MakingRoomSortingType::ETC, 1));
    EXPECT_TRUE(MakingWindow::Lists(MakingRoomSortingType::ETC, 3));
    EXPECT_TRUE(MakingWindow::Lists(MakingRoomSortingType::ETC, 6));
}

TEST_F(MakingWindowTest, GaugeCountAllowedAndSliderFollowTheOwnedMaterials) {
    struct Case {
        int of11, of21, of61;
        float gauge;
        int allowed;
        bool enabled, slider;
    };
    // The gauge is the share of materials held in sufficient number, not an average of how full
    // each one is: with 10, 2 and 5 held against 5, 3 and 1, two of three suffice, so 2/3. The
    // number allowed is the smallest whole quotient: 10, 9 and 5 give 2, 3 and 5, so 2. Gold is 0
    // throughout, so neither figure takes the price into account.
    const Case cases[] = {
        {10, 2, 5, 2.0f / 3.0f, 0, false, false},  // 21 short: nothing can be made
        {10, 9, 5, 1.0f, 2, true, true},           // two makings
        {5, 3, 1, 1.0f, 1, true, false},           // one: no slider
        {0, 0, 0, 0.0f, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.of11 * 100 + c.of21);
        Material(11).m_CurCnt = c.of11;
        Material(21).m_CurCnt = c.of21;
        Material(61).m_CurCnt = c.of61;
        // Opened anew for each case, because the counts above were written directly and the popup
        // has to work out its number again.
        OpenRecipe(kStoneRecipe, &MakingWindow::ClickSort0);
        EXPECT_FLOAT_EQ(RowOf(kStoneRecipe)->GetMakingGauge(), c.gauge);
        EXPECT_FLOAT_EQ(RowOf(kStoneRecipe)->m_MaterialProgressBar->value(), c.gauge);
        EXPECT_EQ(popup().CalculateMakingCnt(), c.allowed);
        EXPECT_EQ(popup().m_MakingBtn->isEnabled(), c.enabled);
        EXPECT_EQ(SliderShown(), c.slider);
        // The choice starts at 1 when anything can be made, not at the most allowed, and at 0 when
        // nothing can.
        EXPECT_EQ(popup().m_MakingCnt, c.allowed == 0 ? 0 : 1);
        EXPECT_EQ(popup().m_MakingCntLabel->text(), c.allowed == 0 ? "0" : "1");
    }
    // Two makings allowed: the slider's last position chooses 2.
    Material(21).m_CurCnt = 9;
    Material(11).m_CurCnt = 10;
    Material(61).m_CurCnt = 5;
    OpenRecipe(kStoneRecipe, &MakingWindow::ClickSort0);
    popup().m_MakingCntSlider->SetValue(1.0f);
    EXPECT_EQ(popup().m_MakingCnt, 2);
    EXPECT_EQ(popup().m_MakingCntLabel->text(), "2");

    // Equipment is made on the equipment screen: one at most, and not here.
    const MaterialMixTable& equipment = Recipe(kEquipRecipe);
    // Holds three times what the recipe needs, so the limit of one below comes from the kind of
    // recipe and not from the materials.
    for (std::size_t j = 0; j < equipment.m_NeedItemsIndex.size(); ++j)
        Material(equipment.m_NeedItemsIndex[j]).m_CurCnt = equipment.m_NeedItemsCnt[j] * 3;
    OpenRecipe(kEquipRecipe, &MakingWindow::ClickSort2);
    EXPECT_EQ(popup().CalculateMakingCnt(), 1);
    EXPECT_FALSE(SliderShown());
    EXPECT_FALSE(popup().m_MakingBtn->isEnabled());
    // Calls the handler directly, past the disabled button, to show that the handler refuses
    // equipment too.
    room().ClickMakingBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_TRUE(Sent("makingitem").empty());
}

TEST_F(MakingWindowTest, TheMakeButtonSendsTheRecipeAndCountAndTheAnswerCountsTheProduct) {
    // Enough for two: 12/5, 9/3 and 5/1 give 2, 3 and 5. Two makings take 10, 6 and 2, which
    // leaves 2, 3 and 3.
    Material(11).m_CurCnt = 12;
    Material(21).m_CurCnt = 9;
    Material(61).m_CurCnt = 5;
    SummonStoneTable* stone = tables().Find_SUT_Table(Recipe(kStoneRecipe).m_iResultTypeArryIndex);
    ASSERT_NE(stone, nullptr);
    stone->m_CurCnt = 1;
    SetGold(2000);  // two stones at 1,000 each
    const std::string ownership = Zeros();
    client.server().Handle("makingitem", [ownership](const devserver::ServerRequest&) {
        // The second field is the gold the player has afterwards. It is 7000 here, unlike the 0
        // that paying 2,000 from 2,000 would leave, so the test can tell the server's figure from
        // a local subtraction.
        return devserver::Reply::Records("1", {{"0", "7000", ownership}});
    });
    OpenRecipe(kStoneRecipe, &MakingWindow::ClickSort0);
    popup().m_MakingCntSlider->SetValue(1.0f);
    ASSERT_EQ(popup().m_MakingCnt, 2);
    ASSERT_TRUE(widgets::Button::Tap(popup().m_MakingBtn->gameObject()));
    room().ClickMakingBtn();  // the same intent while in flight: nothing more
    ASSERT_TRUE(client.StepUntilIdle());
    const auto sent = Sent("makingitem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Value("MIXIndex"), std::to_string(kStoneRecipe));
    EXPECT_EQ(sent[0].Value("MakingCnt"), "2");
    EXPECT_EQ(Gold(), 7000);
    EXPECT_EQ(Material(11).m_CurCnt, 2);
    EXPECT_EQ(Material(21).m_CurCnt, 3);
    EXPECT_EQ(Material(61).m_CurCnt, 3);
    EXPECT_EQ(stone->m_CurCnt, 3);
    // The popup shows what is left: no more making.
    EXPECT_TRUE(popup().m_isVisible);
    // Two of material 11 are left where one making needs five, so the count falls to 0. The other
    // two materials still suffice, which keeps the gauge at 2/3.
    EXPECT_EQ(popup().CalculateMakingCnt(), 0);
    EXPECT_FALSE(popup().m_MakingBtn->isEnabled());
    EXPECT_FLOAT_EQ(RowOf(kStoneRecipe)->GetMakingGauge(), 2.0f / 3.0f);

    // Medals go to the medal counter; a refused making changes nothing.
    Material(57).m_CurCnt = 3;
    Material(58).m_CurCnt = 3;
    user().m_MedalController->SetValue(4);
    OpenRecipe(kMedalRecipe, &MakingWindow::ClickSort3);
    room().ClickMakingBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(user().m_MedalController->GetValue(), 5);
    EXPECT_EQ(Material(57).m_CurCnt, 0);
    // Replaces the earlier handler, so from here on the server refuses. Materials and medals must
    // then stay as they were, which means nothing may be taken before the answer arrives.
    client.server().Handle("makingitem", [](const devserver::ServerRequest&) { return devserver::Reply::Answer("0"); });
    Material(57).m_CurCnt = 3;
    Material(58).m_CurCnt = 3;
    OpenRecipe(kMedalRecipe, &MakingWindow::ClickSort3);
    room().ClickMakingBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    EXPECT_EQ(user().m_MedalController->GetValue(), 5);
    EXPECT_EQ(Material(57).m_CurCnt, 3);
}

// A make is paid in gold as well as materials: one the player cannot pay for
// shows the gold message and is not sent; one paid for to the last coin is.
TEST_F(MakingWindowTest, AMakeWithoutTheGoldForItsCountShowsTheGoldMessageAndSendsNothing) {
    // The price is 1,000 for one stone, times the count chosen. The cases stand one coin short and
    // exactly on the price, for one stone and for two, to catch a wrong comparison or a count left
    // out of the price.
    struct Case {
        int count;
        std::int64_t gold;
        bool sent;
    };
    const std::string ownership = Zeros();
    client.server().Handle("makingitem", [ownership](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", "0", ownership}});
    });
    for (const Case& c : {Case{1, 999, false}, Case{2, 1999, false}, Case{1, 1000, true}, Case{2, 2000, true}}) {
        SCOPED_TRACE(std::to_string(c.count) + " for " + std::to_string(c.gold));
        // Materials for exactly two in each case, so gold alone decides whether the request goes
        // out.
        Material(11).m_CurCnt = 10;
        Material(21).m_CurCnt = 6;
        Material(61).m_CurCnt = 2;
        SetGold(c.gold);
        ClearQueued();
        // Requests pile up over the loop, so each case counts only those added since this point.
        const std::size_t before = Sent("makingitem").size();
        OpenRecipe(kStoneRecipe, &MakingWindow::ClickSort0);
        popup().m_MakingCntSlider->SetValue(c.count == 1 ? 0.0f : 1.0f);
        ASSERT_EQ(popup().m_MakingCnt, c.count);
        room().ClickMakingBtn();
        EXPECT_EQ(Queued(), c.sent ? std::vector<std::string>{} : std::vector<std::string>{Message(125)});
        ASSERT_TRUE(client.StepUntilIdle());
        EXPECT_EQ(Sent("makingitem").size() - before, c.sent ? 1u : 0u);
    }
}

// The rune-piece recipe makes a material: the answer adds the count made to it.
TEST_F(MakingWindowTest, ARunePieceMakeAddsTheCountMadeToTheRunePieces) {
    constexpr int kRunePieceRecipe = 9;  // 2 of 61 and 1 of 82 per piece, 3,000 gold
    const MaterialMixTable& recipe = Recipe(kRunePieceRecipe);
    // 6/2 and 3/1 both allow three pieces, and 9,000 gold pays for exactly three. The pieces rise
    // from 4 to 7 and both materials run out.
    Material(61).m_CurCnt = 6;
    Material(82).m_CurCnt = 3;
    Material(recipe.m_iResultTypeArryIndex).m_CurCnt = 4;
    SetGold(9000);
    const std::string ownership = Zeros();
    client.server().Handle("makingitem", [ownership](const devserver::ServerRequest&) {
        return devserver::Reply::Records("1", {{"0", "0", ownership}});
    });
    OpenRecipe(kRunePieceRecipe, &MakingWindow::ClickSort3);
    popup().m_MakingCntSlider->SetValue(1.0f);
    ASSERT_EQ(popup().m_MakingCnt, 3);
    room().ClickMakingBtn();
    ASSERT_TRUE(client.StepUntilIdle());
    ASSERT_EQ(Sent("makingitem").size(), 1u);
    EXPECT_EQ(Material(recipe.m_iResultTypeArryIndex).m_CurCnt, 7);
    EXPECT_EQ(Material(61).m_CurCnt, 0);
    EXPECT_EQ(Material(82).m_CurCnt, 0);
}

// Adding and taking must stop at the limits of int, since a plain sum or difference would
// overflow, which is undefined for signed numbers.
TEST_F(MakingWindowTest, OwnedCountsAtTheEndsOfTheirRangeStayThere) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    // A drop onto a count the server left at the top of the range.
    Material(11).m_CurCnt = kMost;
    room().AddMaterialItem(11, 4);
    EXPECT_EQ(Material(11).m_CurCnt, kMost);
    // A product onto a full stone count, materials taken from a count at the bottom.
    SummonStoneTable* stone = tables().Find_SUT_Table(Recipe(kStoneRecipe).m_iResultTypeArryIndex);
    ASSERT_NE(stone, nullptr);
    stone->m_CurCnt = kMost;
    Material(21).m_CurCnt = kLeast;
    Material(61).m_CurCnt = 5;
    // Books two makings directly, with no popup or request. Material 21 would lose 6 from the
    // lowest value and so stays there, while 61 goes normally from 5 to 3.
    room().ProcessingItemCnts(Recipe(kStoneRecipe), 2);
    EXPECT_EQ(stone->m_CurCnt, kMost);
    EXPECT_EQ(Material(21).m_CurCnt, kLeast);
    EXPECT_EQ(Material(61).m_CurCnt, 3);
}

}  // namespace
}  // namespace game
