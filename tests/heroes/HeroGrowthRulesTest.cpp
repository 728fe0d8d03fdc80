// The numbers of hero growth, on the sample tables: feeding experience and
// price, star-upgrade and efficiency prices and gains, evolution rows, sell
// values, summon countdowns and prices, and the three hero orders.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <cmath>
#include <string>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "harness/ClientHarness.h"
#include "heroes/CharDefaultGradeUpWindow.h"
#include "heroes/CharEnchantWindow.h"
#include "heroes/CharUpGradeWindow.h"
#include "heroes/EnchantOptionWindow.h"
#include "heroes/EquipEnchantWindow.h"
#include "heroes/INNWindowManager.h"
#include "heroes/SellCharWindow.h"
#include "heroes/SummonManager.h"

namespace game {
namespace {

class HeroGrowthRulesTest : public ::testing::Test {
protected:
    HeroGrowthRulesTest() {
        client.Step();
        Main::m_GameTableManager->LoadGameTable(0);
    }
    static CharInvenData Hero(int grade, int exp, int heroIndex = 0) {
        CharInvenData hero;
        hero.m_CharIndex = heroIndex;
        hero.m_CurGrade = grade;
        hero.m_CurExp = exp;
        hero.pCHT = Main::m_GameTableManager->Find_CHT_Table(heroIndex);
        return hero;
    }
    harness::ClientHarness client;
};

TEST_F(HeroGrowthRulesTest, AMaterialGivesItsGradesLevelNeedHalfItsExperienceAndAHundred) {
    struct Case {
        int grade, exp;
        float gain;
    };
    // Level rows 1, 21 and 61 of the sample table need 29, 621 and 4345.
    for (const Case& c : {Case{1, 0, 129.0f}, Case{3, 2000, 1721.0f}, Case{7, 1, 4445.5f}}) {
        EXPECT_FLOAT_EQ(CharEnchantWindow::MaterialExp(Hero(c.grade, c.exp)), c.gain) << c.grade;
    }
    // A grade without a level row counts its experience and the fixed 100 only.
    // Grades of the inventory answer at the int limits name no level row either.
    for (int grade : {0, INT_MAX, INT_MIN}) EXPECT_FLOAT_EQ(CharEnchantWindow::MaterialExp(Hero(grade, 10)), 105.0f) << grade;
}

TEST_F(HeroGrowthRulesTest, TheFeedingPriceIsTheTruncatedGainTimesTenHeldPastTheIntRange) {
    struct Case {
        float gain;
        std::int64_t price;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{129.9f, 1290}, Case{2.5e8f, 2500000000LL},
                          Case{3.0e9f, static_cast<std::int64_t>(INT_MAX) * 10}, Case{-5.0f, 0},
                          Case{std::nanf(""), 0}, Case{INFINITY, 0}}) {
        EXPECT_EQ(CharEnchantWindow::PriceOf(c.gain), c.price) << c.gain;
    }
}

TEST_F(HeroGrowthRulesTest, StarUpgradePricesByGrade) {
    const int ruby[][2] = {{1, 0}, {2, 1200}, {3, 2400}, {4, 5000}, {5, 9000}, {6, 18000}, {7, 0}};
    for (const auto& c : ruby) EXPECT_EQ(CharUpGradeWindow::RubyPrice(c[0]), c[1]) << c[0];
    // The gold price is the minimum experience of the material's cap level.
    const CharInvenData grade2 = Hero(2, 0), grade6 = Hero(6, 0), grade7 = Hero(7, 0);
    EXPECT_EQ(CharUpGradeWindow::GoldPrice(&grade2), 86756);   // level 60
    EXPECT_EQ(EquipEnchantWindow::GoldPrice(&grade6), 380861);  // level 100
    EXPECT_EQ(EquipEnchantWindow::GoldPrice(&grade7), 503307);  // level 110
    EXPECT_EQ(CharUpGradeWindow::GoldPrice(nullptr), 0);
    // A grade at the int limits has no cap level row: no price, no overflow.
    for (int grade : {INT_MAX, INT_MIN}) {
        const CharInvenData material = Hero(grade, 0);
        EXPECT_EQ(EquipEnchantWindow::GoldPrice(&material), 0) << grade;
    }
}

TEST_F(HeroGrowthRulesTest, EvolutionRowsAndEfficiencyGains) {
    const int evolution[][2] = {{168, 208}, {173, 213}, {214, 218}, {217, 221}, {167, -1}, {174, -1}, {218, -1}};
    for (const auto& c : evolution) EXPECT_EQ(CharDefaultGradeUpWindow::EvolvedIndex(c[0]), c[1]) << c[0];
    const int gains[][2] = {{0, 3}, {150, 3}, {297, 3}, {298, 2}, {299, 1}, {300, 0}, {450, 0}, {-20, 3}};
    for (const auto& c : gains) EXPECT_EQ(EquipEnchantWindow::Gain(c[0]), c[1]) << c[0];
}

TEST_F(HeroGrowthRulesTest, SellValuesCountOptionBandsAndTheTableGrade) {
    struct Case {
        int heroIndex;  // rows 0 (grade 1), 4 (grade 2), 7 (grade 3), 16 (grade 4), 21 (grade 5), 168 (grade 7)
        std::array<int, 4> options;
        int value;
    };
    for (const Case& c : {Case{0, {0, 55, 120, 300}, 14}, Case{7, {0, 0, 0, 0}, 50}, Case{4, {49, 50, 99, 100}, 29},
                          Case{16, {150, 199, 200, 249}, 95}, Case{21, {250, 299, 1000, -3}, 126},
                          Case{168, {0, 0, 0, 0}, 0}}) {
        CharInvenData hero = Hero(1, 0, c.heroIndex);
        hero.m_BuffValue = c.options;
        EXPECT_EQ(SellCharWindow::SellValue(hero), c.value) << c.heroIndex;
    }
}

TEST_F(HeroGrowthRulesTest, SummonCountdownTextsAndPricesComeFromTheServerClock) {
    EXPECT_EQ(SummonManager::LeftSeconds(7200, 1000.0, 4725.9), 3475);  // elapsed truncated to 3725
    const int left = 3475;
    EXPECT_EQ(SummonManager::WindowTimeText(left), "00:57:55");
    EXPECT_EQ(SummonManager::LobbyTimeText(left), "00 : 57 : 55");
    EXPECT_EQ(SummonManager::WindowTimeText(3 * 3600 + 61), "03:01:01");
    const int skip[][2] = {{0, 1}, {1, 1}, {2, 2}, {3475, 1738}, {3599, 1800}};
    for (const auto& c : skip) EXPECT_EQ(SummonManager::SkipPrice(c[0]), c[1]) << c[0];
    // Past the end: 0; a clock behind the start: the whole duration, never more; a broken clock: 0.
    EXPECT_EQ(SummonManager::LeftSeconds(600, 1000.0, 1700.0), 0);
    EXPECT_EQ(SummonManager::LeftSeconds(600, 1000.0, 1600.0), 0);
    EXPECT_EQ(SummonManager::LeftSeconds(600, 1e300, -1e300), 600);
    EXPECT_EQ(SummonManager::LeftSeconds(600, 0.0, std::nan("")), 0);
    const SummonStoneTable* bronze = Main::m_GameTableManager->Find_SUT_Table(0);
    ASSERT_NE(bronze, nullptr);
    EXPECT_EQ(SummonManager::InstantPrice(*bronze), 301);  // 600 s / 2 + 1
}

TEST_F(HeroGrowthRulesTest, TheOptionListHoldsTheInUseRowsOfTheHerosClassInTableOrder) {
    auto row = [](int isUse, int armyType, int low, int high, const char* display) {
        BuffTable option;
        option.m_isUse = isUse;
        option.m_ArmyType = armyType;
        option.m_RangeMin = low;
        option.m_RangeMax = high;
        option.m_OptionDisplayText = display;
        return std::optional<BuffTable>(option);
    };
    TableSlots<BuffTable>& options = Main::m_GameTableManager->m_BUF;
    options.clear();
    options.push_back(row(1, 0, 1, 5, "Attack {0}~{1}"));
    options.push_back(std::nullopt);
    options.push_back(row(0, 0, 9, 9, "retired {0}"));
    options.push_back(row(1, 1, 2, 6, "Range {0}-{1}"));
    options.push_back(row(1, 0, 3, 30, "HP {0}~{1}"));
    EXPECT_EQ(EnchantOptionWindow::OptionListText(0), "Attack 1~5\nHP 3~30\n");
    EXPECT_EQ(EnchantOptionWindow::OptionListText(1), "Range 2-6\n");
    EXPECT_EQ(EnchantOptionWindow::OptionListText(3), "");
}

TEST_F(HeroGrowthRulesTest, TheThreeHeroOrdersKeepTheirOwnRules) {
    const CharInvenData a = Hero(3, 500), b = Hero(2, 900), c = Hero(3, 900);
    // Feeding: experience + grade, highest first; by grade: grade first, then experience, highest first.
    EXPECT_LT(CharEnchantWindow::ListLevelSort(b, a), 0);
    EXPECT_LT(CharEnchantWindow::ListLevelSort(c, b), 0);
    EXPECT_LT(CharEnchantWindow::ListGradeSort(a, b), 0);
    EXPECT_LT(CharEnchantWindow::ListGradeSort(c, a), 0);
    // Selling by grade: lowest grade first, then the most experienced.
    EXPECT_LT(SellCharWindow::ListGradeSort(b, a), 0);
    EXPECT_LT(SellCharWindow::ListGradeSort(c, a), 0);
    // The inn: +-10000 by the key in the chosen direction, then +-1 by the tie key, higher first always.
    CharInvenData tieLow = Hero(1, 700), tieHigh = Hero(1, 700);
    tieLow.m_CurBuffGrade = 2;
    tieHigh.m_CurBuffGrade = 5;
    using Sort = INNWindowManagerSortingType;
    EXPECT_EQ(INNWindowManager::Compare(Sort::Level, true, a, b), 10000);
    EXPECT_EQ(INNWindowManager::Compare(Sort::Level, false, a, b), -10000);
    EXPECT_EQ(INNWindowManager::Compare(Sort::Level, true, tieHigh, tieLow), -1);
    EXPECT_EQ(INNWindowManager::Compare(Sort::Level, false, tieHigh, tieLow), -1);
    EXPECT_EQ(INNWindowManager::Compare(Sort::Grade, true, a, b), -10000);
    EXPECT_EQ(INNWindowManager::Compare(Sort::BuffGrade, true, tieLow, tieHigh), 10000);
    EXPECT_EQ(INNWindowManager::Compare(Sort::BuffGrade, true, a, b), -1);  // equal option grades: the higher grade
}

}  // namespace
}  // namespace game
