// The farm's seed list: the owned seeds in table order, each in a material
// slot, and picking one for the farm.  The test builds its own list under the
// UI root and registers its ids.

#include <gtest/gtest.h>

#include "activities/FarmWindow.h"
#include "activities/SeedListWindow.h"
#include "data/ActivityRows.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "engine/Runtime.h"
#include "items/MaterialInvenSlot.h"
#include "items/MaterialItemManager.h"
#include "items/SellMaterialWindow.h"
#include "SideActivityClient.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

// Builds a material row; in these tests type 1 makes it a seed and count is the number owned.
MaterialItemTable Item(int index, int type, int count) {
    MaterialItemTable row;
    row.m_iIndex = index;
    row.m_ItemType = type;
    row.m_CurCnt = count;
    row.m_ItemName = {"씨앗" + std::to_string(index), "", "", ""};
    return row;
}

// The constructor leaves the list built but closed, over a small table in which just 310 and 313
// are seeds with a count above zero. A new fixture, and so a new client, is made for each test.
class SeedListWindowTest : public ::testing::Test {
public:
    SeedListWindowTest() {
        engine::SceneObject* uiRoot = c.h.runtime().FindActive(Vesk_IDManager::kUIRootName);
        engine::SceneObject* object = uiRoot->CreateChild("SeedListWindow");
        m_window = object->AddComponent<SeedListWindow>();
        SeedListWindow::BuildWidgets(*object);
        // The client's start-up has already run the id manager, before these widgets existed.
        // Clearing m_Init and calling Init again registers their ids, which has to come after
        // BuildWidgets.
        Main::m_Vesk_IDManager->m_Init = false;
        Main::m_Vesk_IDManager->Init(c.h.runtime());
        Main::m_SeedListWindow = m_window;
        m_window->InitGUI();

        GameTableManager& tables = *Main::m_GameTableManager;
        tables.m_MIT.clear();
        tables.m_MIT.emplace_back(Item(310, 1, 2));
        tables.m_MIT.emplace_back(Item(311, 0, 5));  // not a seed
        // An empty table entry, which the listing has to step over.
        tables.m_MIT.emplace_back(std::nullopt);
        tables.m_MIT.emplace_back(Item(312, 1, 0));  // none owned
        tables.m_MIT.emplace_back(Item(313, 1, 1));
        // The plant row refers to its seed through MITIndex, so seed 313 takes 45 minutes to grow.
        // Seed 310 has no plant row here.
        FarmTable plant;
        plant.m_Index = 7;
        plant.PlantNeedMin = 45;
        plant.MITIndex = 313;
        tables.m_FAT.clear();
        tables.m_FAT.emplace_back(plant);
    }
    // The pool keeps rows that are no longer in use, so its size is not the number of seeds
    // listed. Filtering on isInUse gives the visible rows in pool order.
    std::vector<MaterialInvenSlot*> Rows() {
        std::vector<MaterialInvenSlot*> rows;
        const widgets::PooledList& pool = m_window->m_List.pool();
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool.isInUse(i)) rows.push_back(pool.row(i)->GetComponent<MaterialInvenSlot>());
        return rows;
    }

    sidetest::SideActivityClient c;
    SeedListWindow* m_window = nullptr;
};

TEST_F(SeedListWindowTest, ListsTheOwnedSeedsInTableOrder) {
    // The farm window is opened first because its select button is what opens the seed list in
    // this test.
    Main::m_FarmWindow->OpenWindow();
    ASSERT_TRUE(c.h.Tap(FarmWindow::kSelectSeedButtonId));
    EXPECT_TRUE(m_window->m_isVisible);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->m_pMIT->m_iIndex, 310);
    EXPECT_EQ(rows[1]->m_pMIT->m_iIndex, 313);
    EXPECT_EQ(rows[1]->m_MaterialInvenSlotOpenType, MaterialInvenSlotOpenType::SeedList);
    EXPECT_EQ(rows[1]->m_ItemCntLabel->text(), "1");
    EXPECT_EQ(rows[1]->m_NeedMin->text(), "필요시간 : [22ff22]45분[-]");
    // Reopened with fewer seeds: rows are reused, not added.
    Main::m_GameTableManager->Find_MIT_Table(310)->m_CurCnt = 0;
    // Seed 310 now has a count of 0, so one row is in use while the pool still holds the two made
    // by the first opening.
    m_window->OpenWindow();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(m_window->m_List.pool().size(), 2u);
}

TEST_F(SeedListWindowTest, RowsAndTheChosenSeedBoxShowCountGrowthTimeAndHarvestGold) {
    // Grade 2 drops at 40 %: a unit sells for 100 / 40 x 10 = 25 gold, so the
    // harvest brings 2 x 45 x 100 + 10 x 25.
    Main::m_GameTableManager->Find_MIT_Table(313)->m_Grade = 2;
    // The list is indexed by grade minus one, so grade 2 reads the second entry, 40.
    Main::m_MaterialItemManager->m_GradeDropPercent = {60, 40};
    Main::m_SellMaterialWindow->m_ServerSellBasePrice = 10;
    Main::m_FarmWindow->OpenWindow();
    m_window->OpenWindow();
    MaterialInvenSlot* row = Rows().at(1);
    // Growth gives 2 x 45 x 100 = 9000 and the ten units give 250, together 9250.
    EXPECT_EQ(row->m_CompleteGoldLabel->text(), "수확시 골드 : [FFED00]9250[-]");
    // A row is a material slot: the grade's frame, the picture and the name too.
    EXPECT_EQ(row->m_GradeBG->spriteName(), "box_2grade");
    EXPECT_EQ(row->m_ItemNameLabel->text(), "씨앗313");

    // Picking the row fills the farm window's own box, a second slot with another open type. The
    // checks below expect the same count, time and gold there as in the row.
    ASSERT_TRUE(widgets::Button::Tap(row->gameObject()));
    auto* box = c.Object(FarmWindow::kCurSeedSlotId)->GetComponent<MaterialInvenSlot>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_MaterialInvenSlotOpenType, MaterialInvenSlotOpenType::SelectedSeedSlot);
    EXPECT_EQ(box->m_GradeBG->spriteName(), "box_2grade");
    EXPECT_EQ(box->m_ItemCntLabel->text(), "1");
    EXPECT_EQ(box->m_NeedMin->text(), "필요시간 : [22ff22]45분[-]");
    EXPECT_EQ(box->m_CompleteGoldLabel->text(), "수확시 골드 : [FFED00]9250[-]");
    // Touching the box chooses nothing again and opens nothing.
    box->ClickBtn();
    EXPECT_FALSE(m_window->m_isVisible);
}

TEST_F(SeedListWindowTest, UnitSellPriceNeedsAPercentage) {
    MaterialItemTable row = Item(1, 1, 1);
    row.m_Grade = 3;
    Main::m_MaterialItemManager->m_GradeDropPercent = {40, 40, 3};
    Main::m_SellMaterialWindow->m_ServerSellBasePrice = 10;
    // 100 / 3 x 10 is 333.3, cut to 333. Whole-number division first would give 33 x 10 = 330, so
    // the fraction must be kept until the end.
    EXPECT_EQ(MaterialItemManager::UnitSellPrice(row), 333);
    // A percentage of 0 would be a division by zero; the price is 0 instead.
    Main::m_MaterialItemManager->m_GradeDropPercent = {40, 40, 0};
    EXPECT_EQ(MaterialItemManager::UnitSellPrice(row), 0);
    // Grade 12 lies past the three percentages, and the lookup must answer 0 rather than read
    // beyond the list.
    row.m_Grade = 12;
    EXPECT_EQ(MaterialItemManager::UnitSellPrice(row), 0);
}

TEST_F(SeedListWindowTest, PickingARowChoosesTheSeedAndClosesTheList) {
    Main::m_FarmWindow->OpenWindow();
    m_window->OpenWindow();
    ASSERT_TRUE(widgets::Button::Tap(Rows()[1]->gameObject()));
    // Compares pointers: the farm window refers to the table's own row, not to a copy of it.
    // Refilling m_MIT would therefore leave the choice dangling.
    EXPECT_EQ(Main::m_FarmWindow->m_CurSelectedSeed, Main::m_GameTableManager->Find_MIT_Table(313));
    EXPECT_FALSE(m_window->m_isVisible);
    EXPECT_FALSE(c.Object(SeedListWindow::kPanelId)->activeSelf());
}

TEST_F(SeedListWindowTest, ARebuildBringsTheSidewaysListBackToItsStart) {
    m_window->OpenWindow();
    // The first opening schedules a re-lay too. Letting it finish keeps it from resetting the 0.7
    // set below.
    c.h.StepSeconds(0.2);
    widgets::ScrollView* view = m_window->m_List.m_UIScrollView;
    ASSERT_NE(view, nullptr);
    widgets::ScrollBar* bar = view->horizontalScrollBar();
    ASSERT_NE(bar, nullptr);
    bar->SetValue(0.7f);  // scrolled to the last seeds
    ASSERT_EQ(view->dragAmount().x, 0.7f);
    std::vector<float> barValues;
    // Added after the bar was moved to 0.7, so the recorded values come from the rebuild alone.
    bar->AddOnChange([&](float value) { barValues.push_back(value); });

    m_window->OpenWindow();
    EXPECT_EQ(bar->value(), 0.7f);  // the re-lay waits its 0.1 s
    c.h.StepSeconds(0.2);
    EXPECT_EQ(bar->value(), 0.f);
    EXPECT_EQ(view->dragAmount().x, 0.f);
    // The rebuild moves the bar in two steps, to 0.01 and then to 0, and listeners hear both.
    EXPECT_EQ(barValues, (std::vector<float>{0.01f, 0.f}));
}

TEST_F(SeedListWindowTest, TheCloseButtonClosesWithoutAChoice) {
    m_window->OpenWindow();
    ASSERT_TRUE(c.h.Tap(SeedListWindow::kCloseButtonId));
    EXPECT_FALSE(m_window->m_isVisible);
    EXPECT_EQ(Main::m_FarmWindow->m_CurSelectedSeed, nullptr);
}

}  // namespace
}  // namespace game
