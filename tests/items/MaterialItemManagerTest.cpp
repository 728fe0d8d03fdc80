/*
 * Checks how material counts, capacity and sell prices are loaded from server strings and shown in
 * the inventory window. Counts live in the table rows, while the manager keeps a total of its own;
 * a test that writes rows directly must call UpdateTotalMITCnt before it reads capacity. Sell
 * prices combine the manager's grade percentages with the base price held by the sell window.
 */
#include "items/MaterialItemManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LobbyWindowManager.h"
#include "items/ItemsFixture.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialInvenWindow.h"
#include "items/MakingWindow.h"
#include "items/SellMaterialWindow.h"
#include "widgets/Label.h"
#include "widgets/Slider.h"

namespace game {
namespace {

class MaterialItemManagerTest : public ItemsFixture {
protected:
    MaterialItemManager& manager() { return *Main::m_MaterialItemManager; }
    MaterialInvenWindow& inventory() { return *Main::m_MaterialInvenWindow; }
    // The rows the inventory lists, in order.
    std::vector<int> Listed() {
        // Collects the slots in hierarchy order and skips those not in use, so the result can be
        // compared with the expected display order.
        std::vector<int> indexes;
        for (MaterialInvenSlot* slot : inventory().gameObject().GetComponentsInChildren<MaterialInvenSlot>(false))
            if (slot->m_isUse && slot->m_pMIT) indexes.push_back(slot->m_pMIT->m_iIndex);
        return indexes;
    }
};

TEST_F(MaterialItemManagerTest, TheStateStringSetsCountsInTableOrderAndAShortOneKeepsTheRest) {
    ClearMaterials();
    Material(5).m_CurCnt = 9;
    // Entries go by position, starting at row 0: row 1 gets 7 and row 2 gets 3. With the 9 kept in
    // row 5 the total is 19.
    manager().LoadMaterialItemStateString("0,7,3");
    EXPECT_EQ(Material(1).m_CurCnt, 7);
    EXPECT_EQ(Material(2).m_CurCnt, 3);
    EXPECT_EQ(Material(5).m_CurCnt, 9);  // not reached: kept
    EXPECT_EQ(manager().GetTotalMITCnt(), 19);

    manager().LoadMaterialItemStateString("");  // nothing, not even a recount
    Material(1).m_CurCnt = 100;
    // Row 1 has just been raised to 100, yet the total stays 19: it is a stored figure, not a sum
    // made on reading.
    EXPECT_EQ(manager().GetTotalMITCnt(), 19);
    manager().LoadMaterialItemStateString("0,x,4");
    EXPECT_EQ(Material(1).m_CurCnt, 100);  // not a number: kept
    EXPECT_EQ(Material(2).m_CurCnt, 4);
}

TEST_F(MaterialItemManagerTest, CapacityTextAndGaugeFromTheLevelAndTheItemsHeld) {
    ClearMaterials();
    // Level 3 gives room for 300, so 250 held fills 250/300, about 0.8333, of the gauge.
    manager().SetMaterialInvenLevel(3);
    Material(1).m_CurCnt = 250;
    manager().UpdateTotalMITCnt();
    inventory().OpenWindow();
    EXPECT_EQ(inventory().m_CurCapacityStateLabel->text(), "250 / 300");
    EXPECT_NEAR(inventory().m_CapacityGauge->value(), 0.8333f, 0.001f);
    Material(1).m_CurCnt = 350;
    manager().UpdateTotalMITCnt();
    inventory().UpdateWindow();
    // Holding more than the capacity is shown as it is, not cut down to 300.
    EXPECT_EQ(inventory().m_CurCapacityStateLabel->text(), "350 / 300");
    EXPECT_EQ(manager().GetiEmptySpace(), 100);
}

TEST_F(MaterialItemManagerTest, UnitSellPricesFromTheGradePercentage) {
    struct Case {
        const char* percents;
        int base, grade, price;
    };
    // The price is base * 100 / percentage with the fraction dropped: 10 at 40 gives 25, 10 at 3
    // gives 333, and 7 at 40 gives 17 from 17.5. Grades count from 1, so grade 2 takes the second
    // entry, 20, and gives 50.
    const Case cases[] = {
        {"40", 10, 1, 25}, {"3", 10, 1, 333}, {"40,20", 10, 2, 50}, {"40", 7, 1, 17},
        {"0", 10, 1, 0},  // before the login every percentage is 0: no price, not 100 / 0
        {"40", 10, 12, 0},  // a grade without a percentage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percents);
        // Cleared for each case, because a shorter string would leave percentages from the case
        // before.
        manager().m_GradeDropPercent = {};
        manager().SetServerDropPercentString(c.percents);
        Main::m_SellMaterialWindow->m_ServerSellBasePrice = c.base;
        MaterialItemTable row;
        row.m_Grade = c.grade;
        EXPECT_EQ(MaterialItemManager::UnitSellPrice(row), c.price);
    }
    // Entries not given keep their value; more than eleven are ignored.
    manager().SetServerDropPercentString("1,2,3,4,5,6,7,8,9,10,11,12");
    manager().SetServerDropPercentString("50");
    EXPECT_EQ(manager().GetMITGradeDropPercent(1), 50.0f);
    EXPECT_EQ(manager().GetMITGradeDropPercent(11), 11.0f);
    EXPECT_EQ(manager().GetMITGradeDropPercent(0), 0.0f);
}

TEST_F(MaterialItemManagerTest, TheInventoryListsBuffItemsFirstAndNeverRowZero) {
    ClearMaterials();
    Material(0).m_CurCnt = 5;    // row 0 is never listed
    Material(1).m_CurCnt = 2;    // ordinary
    Material(105).m_CurCnt = 1;  // kind 20: second group
    Material(124).m_CurCnt = 3;  // kind 28: first group
    Material(107).m_CurCnt = 1;  // kind 22: first group
    manager().UpdateTotalMITCnt();
    Main::m_LobbyWindowManager->ClickMaterialInven();  // the lobby's material button
    EXPECT_TRUE(inventory().m_isVisible);
    // Kinds 22 and 28 come first, then the rest, each group in index order. Row 105 has a kind
    // close to those two but still follows row 1.
    EXPECT_EQ(Listed(), (std::vector<int>{107, 124, 1, 105}));
}

TEST_F(MaterialItemManagerTest, SlotNamesFollowTheSelectedLanguage) {
    // Set before the window opens, since the name is written when the slots are filled.
    user().m_SelectedLanguageIndex = 1;
    ClearMaterials();
    Material(1).m_CurCnt = 1;
    inventory().OpenWindow();
    MaterialInvenSlot* slot = inventory().gameObject().GetComponentInChildren<MaterialInvenSlot>(false);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_ItemNameLabel->text(), Material(1).m_ItemName[1]);
}

TEST_F(MaterialItemManagerTest, DroppedMaterialsAddToTheOwnedCount) {
    ClearMaterials();
    MakingWindow& room = *Main::m_MakingWindow;
    room.AddMaterialItem(11, 4);
    room.AddMaterialItem(11, 0);
    room.AddMaterialItem(999, 4);  // no such row: nothing
    EXPECT_EQ(Material(11).m_CurCnt, 4);
}

}  // namespace
}  // namespace game
