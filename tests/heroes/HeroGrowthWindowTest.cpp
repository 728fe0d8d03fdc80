// The shared shape of the growth windows: who is a candidate, how materials
// are chosen and limited, the automatic choice and the collection's album.

#include "heroes/HeroGrowthWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "HeroClient.h"
#include "data/HeroRows.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharListWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/BeforeChar.h"
#include "heroes/InnCharListSlot.h"
#include "heroes/SellCharWindow.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/PooledList.h"
#include "widgets/Slider.h"

namespace game {
namespace {

using namespace herotest;

// The order is the window's own, so comparing the result with a vector checks the order as well as
// the members.
std::vector<int> Candidates(const HeroGrowthWindow& window) {
    std::vector<int> order;
    for (const Record& hero : window.m_SortingSource) order.push_back(hero->m_UniqueIndex);
    return order;
}

bool Has(const std::vector<int>& list, int uniqueIndex) {
    return std::find(list.begin(), list.end(), uniqueIndex) != list.end();
}

TEST(HeroGrowthWindowTest, LockedPartyTargetAndChosenHeroesAreNeverCandidates) {
    HeroClient client;
    // The lock and the party place are set before the window opens, because opening builds the
    // candidate list from the state of that moment.
    HeroClient::HeroOf(kFoodB)->m_isLock = 1;
    Main::m_CharacterManager->SetCharacter(0, HeroClient::HeroOf(kCopy), false);
    CharEnchantWindow& feeding = *Main::m_CharEnchantWindow;
    feeding.OpenWindow(HeroClient::HeroOf(kTarget));
    std::vector<int> listed = Candidates(feeding);
    for (int excluded : {kFoodB, kCopy, kTarget}) EXPECT_FALSE(Has(listed, excluded)) << excluded;
    // Six listed and three excluded make up the nine heroes owned, so the count also catches a
    // filter that drops too many.
    EXPECT_EQ(listed.size(), 6u);
    feeding.AddResourceChar(HeroClient::HeroOf(kFoodA));
    EXPECT_FALSE(Has(Candidates(feeding), kFoodA));
    feeding.RemoveResourceChar(HeroClient::HeroOf(kFoodA));
    EXPECT_TRUE(Has(Candidates(feeding), kFoodA));

    // Level 100 exactly for equipment efficiency; same grade at the cap for a star upgrade.
    Main::m_EquipEnchantWindow->OpenWindow(HeroClient::HeroOf(kTarget));
    EXPECT_EQ(Candidates(*Main::m_EquipEnchantWindow), (std::vector<int>{kHundred, kHundredB}));
    Main::m_CharUpGradeWindow->OpenWindow(HeroClient::HeroOf(kCapped));
    EXPECT_TRUE(Candidates(*Main::m_CharUpGradeWindow).empty());  // its copy sits in the party
}

TEST(HeroGrowthWindowTest, FeedingPricesTheWholeGainAndTheAutomaticChoiceSkipsTheFirstCandidate) {
    HeroClient client;
    CharEnchantWindow& feeding = *Main::m_CharEnchantWindow;
    feeding.OpenWindow(HeroClient::HeroOf(kTarget));
    feeding.AddResourceChar(HeroClient::HeroOf(kFoodA));
    feeding.AddResourceChar(HeroClient::HeroOf(kFoodB));
    // Each food gives 129: 29 for its grade's level row, nothing for experience, and the fixed
    // 100. Two give 258, which is also the new experience because the target starts at 0, and ten
    // times that is the price of 2,580.
    EXPECT_FLOAT_EQ(feeding.m_fAddExp, 258.0f);
    EXPECT_EQ(feeding.m_iNewExp, 258);
    EXPECT_EQ(feeding.m_EnchantPriceLabel->text(), "2,580");
    // A material fed to a weaker hero draws message 136 but is taken.
    feeding.OpenWindow(HeroClient::HeroOf(kFoodA));
    // Opening the window again has dropped the two foods, so the single material counted next is
    // kHundred.
    feeding.AddResourceChar(HeroClient::HeroOf(kHundred));
    EXPECT_EQ(feeding.m_ResourceCharList.size(), 1u);
    EXPECT_FALSE(client.Messages().empty());

    // Automatic choice: fresh, low heroes from the end of the list, never the first.
    feeding.OpenWindow(HeroClient::HeroOf(kTarget));
    // The automatic choice walks from the end of the list, so this sorting decides which heroes it
    // meets first.
    feeding.ClickSortGrade();
    feeding.ClickAutoCollectResource();
    std::vector<int> chosen;
    for (const Record& hero : feeding.m_ResourceCharList) chosen.push_back(hero->m_UniqueIndex);
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<int>{kFoodA, kFoodB}));  // grade 7 and experienced heroes are skipped
}

// The row of the candidate list that shows the hero.
widgets::Button* CandidateRow(const HeroGrowthWindow& window, int uniqueIndex) {
    const widgets::PooledList& pool = window.m_List.pool();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!pool.isInUse(i)) continue;
        const InnCharListSlot* slot = pool.row(i)->GetComponent<InnCharListSlot>();
        if (slot && slot->m_pCharInvenData && slot->m_pCharInvenData->m_UniqueIndex == uniqueIndex)
            return pool.row(i)->GetComponent<widgets::Button>();
    }
    // Null means that no row in use shows the hero, so a caller has to test the result before
    // clicking it.
    return nullptr;
}

TEST(HeroGrowthWindowTest, OnlyTheListBuiltAtOpeningReturnsToTheTop) {
    HeroClient client;
    struct Case {
        const char* window;
        HeroGrowthWindow* growth;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"feeding", Main::m_CharEnchantWindow, [] { Main::m_CharEnchantWindow->OpenWindow(HeroClient::HeroOf(kTarget)); }},
        {"selling", Main::m_SellCharWindow, [] { Main::m_SellCharWindow->OpenWindow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        c.open();
        EXPECT_TRUE(c.growth->m_List.relayout().isArmed());  // built while hidden
        // The relayout armed at opening has to run out before the tap, or the check after the tap
        // could not tell a new arming from the old one.
        client.h.StepSeconds(0.2);
        ASSERT_FALSE(c.growth->m_List.relayout().isArmed());
        widgets::Button* row = CandidateRow(*c.growth, kFoodA);
        ASSERT_NE(row, nullptr);
        row->Click();  // a material tap rebuilds the list in place
        // One chosen material proves that the tap reached the window; without it the relayout
        // check that follows would show nothing.
        ASSERT_EQ(c.growth->m_ResourceCharList.size(), 1u);
        EXPECT_FALSE(c.growth->m_List.relayout().isArmed());
        c.growth->CloseWindow();
    }
}

TEST(HeroGrowthWindowTest, EveryCardOpensWithItsOwnHerosExperienceBar) {
    HeroClient client;
    HeroClient::HeroOf(kFoodA)->m_CurExp = 300;  // part way through a level
    CharEnchantWindow& feeding = *Main::m_CharEnchantWindow;
    feeding.OpenWindow(HeroClient::HeroOf(kFoodA));
    const float partWay = CharacterManager::GetExpGauge(300);
    // A gauge of 0 would look like a bar that was never filled, so the experience of 300 has to
    // give more than that.
    ASSERT_GT(partWay, 0.0f);
    EXPECT_FLOAT_EQ(feeding.m_BeforeCharSlot->m_ExpGauge->value(), partWay);
    EXPECT_FLOAT_EQ(feeding.m_AfterCharSlot->m_ExpGauge->value(), partWay);
    feeding.CloseWindow();
    feeding.OpenWindow(HeroClient::HeroOf(kFoodB));
    EXPECT_FLOAT_EQ(feeding.m_BeforeCharSlot->m_ExpGauge->value(), CharacterManager::GetExpGauge(0));
    // A grade preview leaves the bar.
    feeding.m_AfterCharSlot->m_ExpGauge->SetValue(0.5f);
    // The bar was moved to 0.5 by hand, so a preview that worked the gauge out again from the
    // hero's experience would show.
    feeding.m_AfterCharSlot->UpdateGrade(1);
    EXPECT_FLOAT_EQ(feeding.m_AfterCharSlot->m_ExpGauge->value(), 0.5f);
}

TEST(HeroGrowthWindowTest, SellingTakesTwentyHeroesAtMost) {
    HeroClient client;
    for (int i = 0; i < 25; ++i) client.Own(500 + i, 2, 1, 0);
    SellCharWindow& sell = *Main::m_SellCharWindow;
    sell.OpenWindow();
    for (int i = 0; i < 25; ++i) sell.AddResourceChar(HeroClient::HeroOf(500 + i));
    EXPECT_EQ(sell.m_ResourceCharList.size(), 20u);
    // Each of these heroes is worth 1, so twenty give 20, and the five refused ones must not add
    // to the sum.
    EXPECT_EQ(sell.m_GoldValue, 20);
    sell.OpenWindow();
    sell.ClickAutoCollectResource();
    EXPECT_EQ(sell.m_ResourceCharList.size(), 20u);
    EXPECT_NE(sell.m_ResourceCharList.front(), sell.m_SortingSource.front());
}

TEST(HeroGrowthWindowTest, TheCollectionCountsSeenHeroRowsWithoutMonsters) {
    HeroClient client;
    GameTableManager& tables = *Main::m_GameTableManager;
    int heroes = 0;
    for (auto& row : tables.m_CHT) {
        if (!row || row->m_isMonster != 0) continue;
        // The flag is written on each hero row, 0 as well as 1, so marks already in the table
        // cannot change the count.
        row->m_InAlbum = heroes % 3 == 0 ? 1 : 0;
        ++heroes;
    }
    CharListWindow& album = *Main::m_CharListWindow;
    album.OpenWindow();
    // Rows 0, 3, 6 and so on are marked, which is a third rounded up: with 7 heroes three rows are
    // marked, and (7 + 2) / 3 is 3.
    const int seen = (heroes + 2) / 3;
    EXPECT_EQ(album.m_CurHeroCntLabel->text(), std::to_string(seen) + " / " + std::to_string(heroes));
    EXPECT_EQ(album.m_List.pool().inUseCount(), static_cast<std::size_t>(heroes));
    album.OpenWindow();  // a rebuild reuses the slots
    // The size counts free rows too, so slots created by the second opening would show even if the
    // old ones had been released.
    EXPECT_EQ(album.m_List.pool().size(), static_cast<std::size_t>(heroes));
}

}  // namespace
}  // namespace game
