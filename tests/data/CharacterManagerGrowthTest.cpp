// Hero levels, grade caps, option grade, deck cost and battle point, over the
// small hero tables of HeroStatFixture.  Expected numbers are worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "HeroStatFixture.h"
#include "data/CharacterManager.h"
#include "data/UserData.h"

namespace game {
namespace {

using herotest::HeroStatFixture;

class CharacterManagerGrowthTest : public HeroStatFixture {};

TEST_F(CharacterManagerGrowthTest, LevelIsTheLastRowReachedAroundEveryThreshold) {
    struct Case { int exp; int level; };
    const Case cases[] = {
        {-5, 1},      // no row reached: level 1
        {0, 1},     {99, 1},     {100, 2},    {199, 2},    {200, 3},
        {1899, 19}, {1900, 20},  {9999, 20},  {10000, 50}, {19999, 50},
        {20000, 60}, {29999, 60}, {30000, 70}, {503307, 70},
    };
    for (const Case& c : cases) EXPECT_EQ(CharacterManager::GetLevel(c.exp), c.level) << "exp " << c.exp;
    EXPECT_EQ(CharacterManager::GetLVT(-5), nullptr);
    ASSERT_NE(CharacterManager::GetLVT(150), nullptr);
    EXPECT_EQ(CharacterManager::GetLVT(150)->m_iLevel, 2);
}

TEST_F(CharacterManagerGrowthTest, TheLastRowInTableOrderWinsEvenWhenTheTableIsNotSorted) {
    AddLevel(5, 50, 100);  // a late row with a low threshold
    EXPECT_EQ(CharacterManager::GetLevel(60), 5);
    EXPECT_EQ(CharacterManager::GetLevel(99999), 5);
}

TEST_F(CharacterManagerGrowthTest, LevelAttackAndHPWithTheirFallbacks) {
    CharInvenData knight = Hero(kKnight, 250);  // level 3
    EXPECT_FLOAT_EQ(CharacterManager::GetLevelAttackStr(knight), 100);  // 3*30+10
    EXPECT_FLOAT_EQ(CharacterManager::GetLevelHP(knight), 220);         // 3*40+100
    CharInvenData monster = Hero(kMonsterKnight, 150);                  // level 2
    EXPECT_FLOAT_EQ(CharacterManager::GetLevelHP(monster), 700);        // 2*300+100
    CharInvenData below = Hero(kKnight, -1);                            // no row
    EXPECT_FLOAT_EQ(CharacterManager::GetLevelAttackStr(below), 20);
    EXPECT_FLOAT_EQ(CharacterManager::GetLevelHP(below), 110);
}

TEST_F(CharacterManagerGrowthTest, MaximumLevelAndExperienceCapPerStarGrade) {
    struct Case { int grade; int maxLevel; int cap; };
    const Case cases[] = {
        {1, 50, 10000}, {2, 60, 20000}, {3, 70, 30000},
        {4, 80, CharacterManager::kNoLevelRowMaxExp},  // no level-80 row
        {0, 40, CharacterManager::kNoLevelRowMaxExp},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterManager::GetMaxLevel(c.grade), c.maxLevel) << "grade " << c.grade;
        EXPECT_EQ(CharacterManager::GetThisGardeMaxExp(c.grade), c.cap) << "grade " << c.grade;
    }
    EXPECT_FALSE(CharacterManager::isMaxLevel(Hero(kKnight, 9999, 1)));  // level 20 of 50
    EXPECT_TRUE(CharacterManager::isMaxLevel(Hero(kKnight, 10000, 1)));  // level 50
}

TEST_F(CharacterManagerGrowthTest, ExperienceBarOfTheCurrentLevel) {
    EXPECT_FLOAT_EQ(CharacterManager::GetExpGauge(150), 0.5f);    // (150-100)/100
    EXPECT_FLOAT_EQ(CharacterManager::GetExpGauge(10250), 0.25f); // (10250-10000)/1000
    EXPECT_EQ(CharacterManager::GetCurLevelMaxExpValue(150), 100);
    EXPECT_EQ(CharacterManager::GetCurLevelExpValue(150), 50);
    EXPECT_EQ(CharacterManager::GetCurLevelExpValue(10250), 250);
    tables.m_LVT.clear();
    EXPECT_FLOAT_EQ(CharacterManager::GetExpGauge(150), 0);
    EXPECT_EQ(CharacterManager::GetCurLevelMaxExpValue(150), 0);
    EXPECT_EQ(CharacterManager::GetCurLevelExpValue(150), 0);
}

// A view following a moving experience keeps its level span while the
// experience stays inside it, so the span must never hold an experience that
// reads otherwise: every experience inside agrees with GetLevel and GetExpGauge.
TEST_F(CharacterManagerGrowthTest, LevelSpanReadsLikeLevelAndGaugeOverAllItHolds) {
    AddLevel(5, 50, 100);     // a late row with a low threshold: the table is not sorted
    AddLevel(20, 40000, 10);  // a second row of level 20: the gauge reads the first
    const auto readsAlike = [](const CharacterManager::LevelSpan& span, int exp) {
        return span.level == CharacterManager::GetLevel(exp) && span.Gauge(exp) == CharacterManager::GetExpGauge(exp);
    };
    for (const int exp : {-5, 0, 49, 50, 99, 100, 150, 1899, 1900, 9999, 10000, 29999, 39999, 40000, 503307}) {
        const CharacterManager::LevelSpan span = CharacterManager::GetLevelSpan(exp);
        ASSERT_TRUE(span.Holds(exp)) << "exp " << exp;
        for (int probe = exp - 60; probe <= exp + 60; ++probe) {
            if (!span.Holds(probe)) continue;
            EXPECT_TRUE(readsAlike(span, probe)) << "exp " << exp << " probe " << probe;
        }
    }
    EXPECT_EQ(CharacterManager::GetLevelSpan(60).level, 5);
    EXPECT_FLOAT_EQ(CharacterManager::GetLevelSpan(40005).Gauge(40005), 381.05f);  // (40005-1900)/100 of the first level-20 row
    tables.m_LVT.clear();
    EXPECT_EQ(CharacterManager::GetLevelSpan(150).level, 1);
    EXPECT_FLOAT_EQ(CharacterManager::GetLevelSpan(150).Gauge(150), 0);
}

TEST_F(CharacterManagerGrowthTest, OptionGradeOfOneSlotAtEachThreshold) {
    struct Case { int value; int grade; };
    const Case cases[] = {{-3, 0}, {0, 0},   {1, 1},   {49, 1},  {50, 2},  {99, 2},  {100, 3}, {149, 3},
                          {150, 4}, {199, 4}, {200, 5}, {249, 5}, {250, 6}, {299, 6}, {300, 7}, {5000, 7}};
    for (const Case& c : cases) EXPECT_EQ(CharacterManager::GetBuffGrade_One(c.value), c.grade) << c.value;
}

TEST_F(CharacterManagerGrowthTest, OptionGradeIsTheMeanOfTheSlotGradesRoundedHalfUp) {
    struct Case { std::array<int, 4> values; std::array<int, 4> points; int grade; };
    const Case cases[] = {
        {{300, 300, 0, 0}, {0, 0, 0, 0}, 4},  // 7+7 = 14: 14*0.25+0.5 = 4.0
        {{1, 0, 0, 0}, {0, 0, 0, 0}, 0},      // 1: 0.75 -> 0
        {{50, 0, 0, 0}, {0, 0, 0, 0}, 1},     // 2: 1.0
        {{0, 0, 0, 0}, {0, 50, 0, 0}, 1},     // stat points count without an option: 2 -> 1.0
        {{300, 300, 300, 300}, {0, 0, 0, 0}, 7},  // 28*0.25+0.5 = 7.5 -> 7
    };
    for (const Case& c : cases) {
        CharInvenData knight = Hero(kKnight);
        knight.m_BuffValue = c.values;
        knight.m_EquipState = c.points;
        EXPECT_EQ(CharacterManager::GetBuffGrade(knight), c.grade);
    }
}

TEST_F(CharacterManagerGrowthTest, OptionGradeCountsTheRebirthsOfTheTopEquipment) {
    CharInvenData knight = Hero(kKnight);
    knight.m_BuffValue = {0, 0, 0, 48};
    EXPECT_EQ(CharacterManager::GetBuffGrade(knight), 0);  // 48 -> 1: 0.75 -> 0
    Equipment(kKnightSlot3Equipment).m_isHave[0] = 3;       // owned with 2 rebirths: 50 -> 2
    EXPECT_EQ(CharacterManager::GetBuffGrade(knight), 1);
}

TEST_F(CharacterManagerGrowthTest, OptionGradeIconNames) {
    const char* names[] = {"ui_gradeicon_F", "ui_gradeicon_F", "ui_gradeicon_E", "ui_gradeicon_D",
                           "ui_gradeicon_C", "ui_gradeicon_B", "ui_gradeicon_A", "ui_gradeicon_S"};
    for (int grade = 0; grade <= 7; ++grade) EXPECT_STREQ(CharacterManager::GetBuffGradeFileName(grade), names[grade]);
    EXPECT_STREQ(CharacterManager::GetBuffGradeFileName(8), "ui_gradeicon_F");
    EXPECT_STREQ(CharacterManager::GetBuffGradeFileName(-1), "ui_gradeicon_F");
}

TEST_F(CharacterManagerGrowthTest, AttackPointTruncatesTheDefaultOrCurrentAttack) {
    SetBuff(BuffArrayType::KnightAddATK, 15.75f);
    CharInvenData knight = Hero(kKnight, 0, 1);
    EXPECT_EQ(CharacterManager::GetAttackPoint(knight, true), 60);   // default 60
    EXPECT_EQ(CharacterManager::GetAttackPoint(knight, false), 75);  // 60 + 15.75 -> 75
}

// The battle point: D = A * (1 / (I / s)); Q = D + C*D/100 + L*D/100 + |M|*D/100 + A*20*0.05;
// BP = trunc(H + Q).  Default uses the default A, C, H and s = 1; MaxLevel the stats at exp 503307.
struct PointCase {
    std::string name;
    int hero = 0;
    int grade = 0;
    std::function<void(HeroStatFixture&, CharInvenData&)> setup = nullptr;
    int cur = 0, byDefault = 0, maxLevel = 0;
};

const PointCase kPointCases[] = {
    {.name = "KnightStar1WithoutBuffs", .hero = HeroStatFixture::kKnight, .grade = 1,
     // A 60, C 10, H 210, I 0.5, s 1: D = 120; Q = 120 + 12 + 60 = 192; BP 402.
     // Max level (level 70): A 3165, H 4350: D = 6330; Q = 6330 + 633 + 3165 = 10128; BP 14478
     .cur = 402, .byDefault = 402, .maxLevel = 14478},
    {.name = "KnightWithAttackSpeedLifeStealAndMpReduction", .hero = HeroStatFixture::kKnight, .grade = 1,
     .setup = [](HeroStatFixture& f, CharInvenData&) {
         f.SetBuff(BuffArrayType::KnightAddATK, 15);
         f.SetBuff(BuffArrayType::KnightNormalAttackSpeed, 50);
         f.SetBuff(BuffArrayType::KnightSuckbloodPercent, 10);
         f.SetBuff(BuffArrayType::KnightSkillMpReduceValue, 4);
     },
     // s = 1 + 50/100 = 1.5, L = 10, M = -4.
     // Cur: A 75: D = 75 * 3 = 225; Q = 225 + 22.5 + 22.5 + 9 + 75 = 354; BP 210 + 354 = 564.
     // Default: A 60, s 1: D = 120; Q = 120 + 12 + 12 + 4.8 + 60 = 208.8; BP 418.8 -> 418.
     // Max level: A 3180: D = 9540; Q = 9540 + 954 + 954 + 381.6 + 3180 = 15009.6; BP 19359.6 -> 19359
     .cur = 564, .byDefault = 418, .maxLevel = 19359},
    {.name = "KnightOptionsOfLifeStealAndMpReduction", .hero = HeroStatFixture::kKnight,
     .setup = [](HeroStatFixture& f, CharInvenData& h) {
         h.m_BuffValue = {10, 20, 0, 0};  // slot 0 MP reduction, slot 1 life steal
         f.SetEquipMultiple(24, 50);
         f.SetEquipMultiple(22, 50);
     },
     // M = 10 * (50 / -100) = -5; L = 20 * 50 / 100 = 10.  A 40, C 10, H 140:
     // D = 80; Q = 80 + 8 + 8 + 4 + 40 = 140; BP 280 (Default the same: no buffs).
     // Max level: A 2110, H 2900: D = 4220; Q = 4220 + 422 + 422 + 211 + 2110 = 7385; BP 10285
     .cur = 280, .byDefault = 280, .maxLevel = 10285},
    {.name = "ArcherWithAttackSpeedOptionAndRune", .hero = HeroStatFixture::kArcher,
     .setup = [](HeroStatFixture& f, CharInvenData& h) {
         h.m_BuffValue = {0, 0, 20, 0};  // Archer slot 2: attack speed
         h.m_RuneIndexes = {6, -1, -1, -1, -1};
         f.SetEquipMultiple(3, 50);
     },
     // s = 1 + (50/100 * 20 + 25) / 100 = 1.35.  A 40, C 10, H 140, I 2:
     // Cur: D = 40 * 1.35 / 2 = 27; Q = 27 + 2.7 + 40 = 69.7; BP 209.7 -> 209.
     // Default: D = 20; Q = 20 + 2 + 40 = 62; BP 202.
     // Max level: A 2110, H 2900: D = 1424.25; Q = 1424.25 + 142.425 + 2110 = 3676.675; BP 6576
     .cur = 209, .byDefault = 202, .maxLevel = 6576},
    {.name = "PrinceWithLifeStealAndMpReductionRunes", .hero = HeroStatFixture::kPrince, .grade = 1,
     .setup = [](HeroStatFixture& f, CharInvenData& h) {
         f.battle.m_PrinceATKLevel[0] = 2;
         f.battle.m_PrinceHPLevel[0] = 3;
         h.m_RuneIndexes = {4, 5, -1, -1, -1};
         h.m_BuffValue = {100, 100, 100, 100};  // the Prince's slots have no kind: nothing
         f.SetEquipMultiple(22, 100);
     },
     // L = 20, M = -8.  A 750, C 10, H 3450, I 0.5, s 1: D = 1500;
     // Q = 1500 + 150 + 300 + 120 + 750 = 2820; BP 6270.  The Prince's stats do not follow
     // its level, so the max-level point is the same.
     .cur = 6270, .byDefault = 6270, .maxLevel = 6270},
};

class CharacterManagerBattlePointTest : public HeroStatFixture, public ::testing::WithParamInterface<PointCase> {};

TEST_P(CharacterManagerBattlePointTest, GivesTheThreeVariants) {
    const PointCase& c = GetParam();
    CharInvenData record = Hero(c.hero, 0, c.grade);
    if (c.setup) c.setup(*this, record);
    EXPECT_EQ(CharacterManager::GetBattlePoint(record, BattlePointType::Cur), c.cur);
    EXPECT_EQ(CharacterManager::GetBattlePoint(record, BattlePointType::Default), c.byDefault);
    EXPECT_EQ(CharacterManager::GetBattlePoint(record, BattlePointType::MaxLevel), c.maxLevel);
    EXPECT_EQ(record.m_CurExp, 0);  // the max-level variant restores the record
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterManagerBattlePointTest, ::testing::ValuesIn(kPointCases),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST_F(CharacterManagerGrowthTest, ARecordWithoutAHeroRowHasNoBattlePoint) {
    CharInvenData unknown = Hero(12345, 500, 2);
    EXPECT_EQ(CharacterManager::GetBattlePoint(unknown, BattlePointType::Cur), 0);
    EXPECT_EQ(CharacterManager::GetAttackPoint(unknown, false), 0);
}

TEST_F(CharacterManagerGrowthTest, DeckCostIsTheSumOfStarGradesAndTheLimitFollowsTheDresses) {
    CharacterManager heroes;
    heroes.m_MYChars[0] = std::make_shared<CharInvenData>(Hero(kKnight, 0, 3));
    heroes.m_MYChars[2] = std::make_shared<CharInvenData>(Hero(kArcher, 0, 2));
    EXPECT_EQ(heroes.GetCurDeckCost(), 5);
    EXPECT_EQ(CharacterManager::GetMaxDeckCost(), 5);  // top dress step 1 + 4
    MaterialMixTable dress2 = Equipment(kPrinceDress);
    dress2.m_iIndex = 902;
    dress2.m_ArrayIndex = 6;
    tables.m_MIX.emplace_back(dress2);
    EXPECT_EQ(CharacterManager::GetMaxDeckCost(), 10);
}

TEST_F(CharacterManagerGrowthTest, PartyLevelIsTheHighestLevelInTheParty) {
    CharacterManager heroes;
    EXPECT_EQ(heroes.GetCharAverageLevel(), 0);
    heroes.m_MYChars[1] = std::make_shared<CharInvenData>(Hero(kKnight, 250));   // level 3
    heroes.m_MYChars[3] = std::make_shared<CharInvenData>(Hero(kArcher, 1900));  // level 20
    EXPECT_EQ(heroes.GetCharAverageLevel(), 20);
}

// The party level is found in one walk of the table for all heroes at once: it
// must read as the highest GetLevel of the heroes, also on a table that is not
// sorted, with heroes that reach no row, share a row, or leave slots empty.
TEST_F(CharacterManagerGrowthTest, PartyLevelIsTheHighestGetLevelOfTheHeroesOnAnUnsortedTable) {
    AddLevel(5, 50, 100);       // a late row with a low threshold
    AddLevel(30, 2500, 10);     // a late row with a high level
    struct Case { std::array<int, 4> exps; };  // -99: empty slot
    const Case cases[] = {
        {{-5, -99, -99, -99}},  {{-5, -1, -99, -7}},     {{60, -99, 250, -99}}, {{99999, 0, 0, 0}},
        {{2499, 2500, -99, 49}}, {{1900, 1900, 1900, 1900}}, {{-99, -99, -99, 10000}}, {{30000, 50, -5, 2600}},
    };
    for (const Case& c : cases) {
        CharacterManager heroes;
        int expected = 0;
        for (std::size_t slot = 0; slot < c.exps.size(); ++slot) {
            if (c.exps[slot] == -99) continue;
            heroes.m_MYChars[slot] = std::make_shared<CharInvenData>(Hero(kKnight, c.exps[slot]));
            expected = std::max(expected, CharacterManager::GetLevel(c.exps[slot]));
        }
        EXPECT_EQ(heroes.GetCharAverageLevel(), expected)
            << c.exps[0] << " " << c.exps[1] << " " << c.exps[2] << " " << c.exps[3];
    }
    CharacterManager heroes;
    heroes.m_MYChars[2] = std::make_shared<CharInvenData>(Hero(kKnight, 250));
    tables.m_LVT.clear();
    EXPECT_EQ(heroes.GetCharAverageLevel(), 1);
}

TEST_F(CharacterManagerGrowthTest, PartyExperienceIsCappedAndTheBestHeroLeadsThePlayerCard) {
    CharacterManager heroes;
    UserData user;
    Main::m_CharacterManager = &heroes;
    Main::m_UserData = &user;
    user.m_UserInfo.m_Exp = 700;
    user.m_UserInfo.m_CurExpCharCurGrade = 9;
    heroes.m_MYChars[0] = std::make_shared<CharInvenData>(Hero(kKnight, 9950, 1));  // cap 10000
    heroes.m_MYChars[2] = std::make_shared<CharInvenData>(Hero(kArcher, 500, 3));
    heroes.AddExpCurSelectedChars(100);
    EXPECT_EQ(heroes.m_MYChars[0]->m_CurExp, 10000);
    EXPECT_EQ(heroes.m_MYChars[2]->m_CurExp, 600);
    EXPECT_FLOAT_EQ(user.m_UserInfo.m_Exp, 10000);
    EXPECT_EQ(user.m_UserInfo.m_CurExpCharCurGrade, 1);
    heroes.AddExpCurSelectedChars(100);  // already at its cap
    EXPECT_EQ(heroes.m_MYChars[0]->m_CurExp, 10000);
    EXPECT_EQ(heroes.m_MYChars[2]->m_CurExp, 700);
}

}  // namespace
}  // namespace game
