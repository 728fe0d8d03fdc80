// The shared shape of the growth windows: who is a candidate, how materials
// are chosen and limited, the automatic choice and the collection's album.

#include "heroes/HeroGrowthWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HeroClient.h"
#include "data/HeroRows.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharListWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/SellCharWindow.h"
#include "widgets/Label.h"

namespace game {
namespace {

using namespace herotest;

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
    HeroClient::HeroOf(kFoodB)->m_isLock = 1;
    Main::m_CharacterManager->SetCharacter(0, HeroClient::HeroOf(kCopy), false);
    CharEnchantWindow& feeding = *Main::m_CharEnchantWindow;
    feeding.OpenWindow(HeroClient::HeroOf(kTarget));
    std::vector<int> listed = Candidates(feeding);
    for (int excluded : {kFoodB, kCopy, kTarget}) EXPECT_FALSE(Has(listed, excluded)) << excluded;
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
    EXPECT_FLOAT_EQ(feeding.m_fAddExp, 258.0f);
    EXPECT_EQ(feeding.m_iNewExp, 258);
    EXPECT_EQ(feeding.m_EnchantPriceLabel->text(), "2,580");
    // A material fed to a weaker hero draws message 136 but is taken.
    feeding.OpenWindow(HeroClient::HeroOf(kFoodA));
    feeding.AddResourceChar(HeroClient::HeroOf(kHundred));
    EXPECT_EQ(feeding.m_ResourceCharList.size(), 1u);
    EXPECT_FALSE(client.Messages().empty());

    // Automatic choice: fresh, low heroes from the end of the list, never the first.
    feeding.OpenWindow(HeroClient::HeroOf(kTarget));
    feeding.ClickSortGrade();
    feeding.ClickAutoCollectResource();
    std::vector<int> chosen;
    for (const Record& hero : feeding.m_ResourceCharList) chosen.push_back(hero->m_UniqueIndex);
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<int>{kFoodA, kFoodB}));  // grade 7 and experienced heroes are skipped
}

TEST(HeroGrowthWindowTest, SellingTakesTwentyHeroesAtMost) {
    HeroClient client;
    for (int i = 0; i < 25; ++i) client.Own(500 + i, 2, 1, 0);
    SellCharWindow& sell = *Main::m_SellCharWindow;
    sell.OpenWindow();
    for (int i = 0; i < 25; ++i) sell.AddResourceChar(HeroClient::HeroOf(500 + i));
    EXPECT_EQ(sell.m_ResourceCharList.size(), 20u);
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
        row->m_InAlbum = heroes % 3 == 0 ? 1 : 0;
        ++heroes;
    }
    CharListWindow& album = *Main::m_CharListWindow;
    album.OpenWindow();
    const int seen = (heroes + 2) / 3;
    EXPECT_EQ(album.m_CurHeroCntLabel->text(), std::to_string(seen) + " / " + std::to_string(heroes));
    EXPECT_EQ(album.m_List.pool().inUseCount(), static_cast<std::size_t>(heroes));
    album.OpenWindow();  // a rebuild reuses the slots
    EXPECT_EQ(album.m_List.pool().size(), static_cast<std::size_t>(heroes));
}

}  // namespace
}  // namespace game
