// The combat stat block, one table of cases over the small hero tables of
// HeroStatFixture.  Every expected number is worked out by hand from the rules
// (the arithmetic is in each case's comment), not by calling the code.

#include "data/CharStateValue.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "HeroStatFixture.h"
#include "data/SiteRows.h"
#include "data/StageRows.h"
#include "stage/StageType.h"

namespace game {
namespace {

using herotest::HeroStatFixture;

// What one case expects of the finished block and of its record. The initialisers hold the common
// outcome, so a case names just what differs: leaving out the critical fields still asserts 10,
// and leaving out skillMP asserts 0. Cases use designated initialisers, which must follow the
// declaration order, so moving a field here breaks the tables that name it.
struct Expected {
    int level = 1;
    // Default and current part where a rule touches just the current value. In a raid the Knight
    // keeps default range 1 while current becomes 10; an end-line boss has its 1.2 factor in both,
    // 4 * 1.2 = 4.8, and the raid factor then makes current 48.
    float defaultRange = 0, currentRange = 0;
    // One number for two checks: the test compares both the default and the current interval with
    // it.
    float interval = 0;
    // Star grade and rank bonus are part of the default attack; class buffs, options and runes are
    // added to the current attack alone. A star 1 Knight with a buff of 15 has default 60 and
    // current 75.
    float defaultAttack = 0, currentAttack = 0;
    float defaultCritical = 10, currentCritical = 10;
    // HP needs double. Near 5,000,000,000 neighbouring floats lie 512 apart, so 5,000,001,000
    // would be stored as 5,000,001,024, and a float comparison with its tolerance of 4 steps could
    // not tell whether the buff of 1000 had been added.
    double defaultHP = 0, currentHP = 0;
    float speed = 0;
    float skillMP = 0;
    bool endLineBoss = false;
    // When empty, the test expects the experience the case started with. Monster cases fill it in
    // because the computation writes to the record: level 3 starts at 200, its span is 100, so 300
    // is left behind.
    std::optional<int> expAfter = std::nullopt;  // the record's experience after the call, when it changes
};

// The input of one case. Mode, floor and monster level go into the fixture's stage and stage row,
// hero, exp and grade into the record, and the three flags with the record into SetDefaultState.
// The defaults describe an ally on an ordinary stage with no special rule at work.
struct StatCase {
    // Becomes part of the gtest test name, so it must be unique in the table and use only letters,
    // digits and underscores.
    std::string name;
    int hero = 0;
    // Sets a hero's level through the level table, for example 250 gives level 3. The monster
    // cases leave it at 0, since a monster's level comes from the stage and its experience is
    // derived from that level.
    int exp = 0;
    int grade = 0;
    StageType mode = StageType::Normal;
    // Must stay different from CharStateValue::kTutorialFloor. On that floor an end-line boss
    // becomes level 50 with its own multipliers, which would upset the ordinary boss cases that
    // rely on this default.
    int floor = 15;
    // The starting point for a monster's level, not the final one: 8 gives a boss level 9 off the
    // end line and level 10 on it. Raid, Azit, mine and Infinity Dungeon cases take the level from
    // elsewhere and expect this number to be ignored.
    int monsterLevel = 1;
    bool isAlly = true;
    // A request, not the outcome: the monster also needs a boss skill. The plain monster Knight
    // with this flag set still expects endLineBoss to be false.
    bool endLine = false;
    bool maxLevel = false;
    // Runs after the stage and the record are prepared and just before the stats are computed, so
    // it can override either of them. Null means the case needs nothing beyond the plain fields.
    std::function<void(HeroStatFixture&, CharInvenData&)> setup = nullptr;
    Expected expected;
};

// Class defaults (hero): Knight range 1 interval 0.5, Archer 4 / 2, Magician 4 / 2,
// Healer 2 / 5, Prince 1 / 0.5; speed 1.36 (Prince 1.2); critical 10.
// Monsters: Knight interval 1, Magician 3; speed 0.8.
// Level attack L*30+10, level HP L*40+100 (monster L*300+100).
// Star grade G: value + value/100 * (G*50).
const StatCase kCases[] = {
    {.name = "KnightLevel1Star1",
     .hero = HeroStatFixture::kKnight, .grade = 1,
     // attack 40 + 40/100*50 = 60; HP 140 + 140/100*50 = 210
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 60,
                  .currentAttack = 60, .defaultHP = 210, .currentHP = 210, .speed = 1.36f, .skillMP = 60}},
    {.name = "ArcherLevel1Star0",
     .hero = HeroStatFixture::kArcher,
     // attack 40, HP 140, no star bonus
     .expected = {.level = 1, .defaultRange = 4, .currentRange = 4, .interval = 2, .defaultAttack = 40,
                  .currentAttack = 40, .defaultHP = 140, .currentHP = 140, .speed = 1.36f, .skillMP = 60}},
    {.name = "MagicianLevel3Star2",
     .hero = HeroStatFixture::kMagician, .exp = 250, .grade = 2,
     // exp 250 reaches level 3 (starts at 200); attack 3*30+10 = 100, +100/100*100 = 200;
     // HP 3*40+100 = 220, +220/100*100 = 440
     .expected = {.level = 3, .defaultRange = 4, .currentRange = 4, .interval = 2, .defaultAttack = 200,
                  .currentAttack = 200, .defaultHP = 440, .currentHP = 440, .speed = 1.36f, .skillMP = 60}},
    {.name = "HealerLevel1Star3WithAWeakestAllySkill",
     .hero = HeroStatFixture::kHealer, .grade = 3,
     // attack 40 + 0.4*150 = 100; HP 140 + 1.4*150 = 350; skill 3 targets the weakest ally: MP 30
     .expected = {.level = 1, .defaultRange = 2, .currentRange = 2, .interval = 5, .defaultAttack = 100,
                  .currentAttack = 100, .defaultHP = 350, .currentHP = 350, .speed = 1.36f, .skillMP = 30}},
    {.name = "PrinceStar1FromDressAndPrinceLevels",
     .hero = HeroStatFixture::kPrince, .grade = 1,
     .setup = [](HeroStatFixture& f, CharInvenData&) {
         // Index 0 is the slot of ally group 0, the side and group this case is computed for.
         // Levels stored at another index would leave the Prince at his base of 300 attack and
         // 2000 HP.
         f.battle.m_PrinceATKLevel[0] = 2;
         f.battle.m_PrinceHPLevel[0] = 3;
     },
     // attack 300 + 100*2 = 500, +5*50 = 750; HP 2000 + 100*3 = 2300, +23*50 = 3450
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 750,
                  .currentAttack = 750, .defaultHP = 3450, .currentHP = 3450, .speed = 1.2f, .skillMP = 60}},
    {.name = "OptionGrade5GivesNoRankBonus",
     .hero = HeroStatFixture::kKnight,
     .setup = [](HeroStatFixture&, CharInvenData& h) { h.m_BuffValue = {250, 250, 200, 50}; },
     // slot grades 6+6+5+2 = 19; 19*0.25+0.5 = 5.25 -> 5: no rank bonus; options add 0 (multiples 0)
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 40,
                  .currentAttack = 40, .defaultHP = 140, .currentHP = 140, .speed = 1.36f, .skillMP = 60}},
    {.name = "OptionGrade6GivesTheFirstRankBonus",
     .hero = HeroStatFixture::kKnight,
     .setup = [](HeroStatFixture&, CharInvenData& h) { h.m_BuffValue = {300, 300, 250, 50}; },
     // 7+7+6+2 = 22 -> 6.0 -> 6: rank slot 0, attack +100 -> 140
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 140,
                  .currentAttack = 140, .defaultHP = 140, .currentHP = 140, .speed = 1.36f, .skillMP = 60}},
    {.name = "OptionGrade7GivesBothRankBonusesAfterTheStarBonus",
     .hero = HeroStatFixture::kKnight, .grade = 1,
     .setup = [](HeroStatFixture&, CharInvenData& h) { h.m_BuffValue = {300, 300, 300, 250}; },
     // 7*3+6 = 27 -> 7.25 -> 7: attack 60 + 100 = 160; HP 210 + 500 = 710
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 160,
                  .currentAttack = 160, .defaultHP = 710, .currentHP = 710, .speed = 1.36f, .skillMP = 60}},
    {.name = "KnightInPvPHasTenTimesHP",
     .hero = HeroStatFixture::kKnight, .grade = 1, .mode = StageType::PVP,
     // 210 * 10
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 60,
                  .currentAttack = 60, .defaultHP = 2100, .currentHP = 2100, .speed = 1.36f, .skillMP = 60}},
    {.name = "PrinceInLogBridgeHasThreeTimesHP",
     .hero = HeroStatFixture::kPrince, .grade = 1, .mode = StageType::LogBridge,
     .setup = [](HeroStatFixture& f, CharInvenData&) {
         // The same levels as in the star 1 Prince case, so its 3450 HP is the base here and the
         // mode's factor of three is the only difference.
         f.battle.m_PrinceATKLevel[0] = 2;
         f.battle.m_PrinceHPLevel[0] = 3;
     },
     // 3450 * 3
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 750,
                  .currentAttack = 750, .defaultHP = 10350, .currentHP = 10350, .speed = 1.2f, .skillMP = 60}},
    {.name = "RaidTypeBattleMultipliesTheCurrentRangeByTen",
     .hero = HeroStatFixture::kKnight, .grade = 1, .mode = StageType::Raid,
     // range 1 -> current 10; a hero's HP is not touched by the raid rules
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 10, .interval = 0.5f, .defaultAttack = 60,
                  .currentAttack = 60, .defaultHP = 210, .currentHP = 210, .speed = 1.36f, .skillMP = 60}},
    {.name = "MonsterReadsTheRowAfterItsLevelAndHasHalfHP",
     .hero = HeroStatFixture::kMonsterKnight, .monsterLevel = 3,
     // level 3; exp = 200 + 100 = 300, which is level 4: attack 4*30+10 = 130,
     // HP 4*300+100 = 1300, * 0.5 = 650; skill MP of a fresh block stays 0
     .expected = {.level = 3, .defaultRange = 1, .currentRange = 1, .interval = 1, .defaultAttack = 130,
                  .currentAttack = 130, .defaultHP = 650, .currentHP = 650, .speed = 0.8f, .skillMP = 0,
                  .expAfter = 300}},
    {.name = "MonsterWithoutBossSkillIsNeverAnEndLineBoss",
     .hero = HeroStatFixture::kMonsterKnight, .monsterLevel = 3, .endLine = true,
     // as above: no fourth skill, so the end line changes nothing
     .expected = {.level = 3, .defaultRange = 1, .currentRange = 1, .interval = 1, .defaultAttack = 130,
                  .currentAttack = 130, .defaultHP = 650, .currentHP = 650, .speed = 0.8f, .skillMP = 0,
                  .expAfter = 300}},
    {.name = "BossOffTheEndLineIsOneLevelUp",
     .hero = HeroStatFixture::kMonsterBoss, .monsterLevel = 8,
     // level 9; exp 800+100 = 900 -> level 10: attack 310, HP 3100 * 0.5 = 1550; magician interval 3
     .expected = {.level = 9, .defaultRange = 4, .currentRange = 4, .interval = 3, .defaultAttack = 310,
                  .currentAttack = 310, .defaultHP = 1550, .currentHP = 1550, .speed = 0.8f, .expAfter = 900}},
    {.name = "EndLineBossOfLevel10HasTwiceItsHP",
     .hero = HeroStatFixture::kMonsterBoss, .monsterLevel = 8, .endLine = true,
     // level 8+2 = 10; exp 900+100 = 1000 -> level 11: attack 340, HP 3400 * 2 = 6800;
     // interval 1, range 4 * 1.2 = 4.8
     .expected = {.level = 10, .defaultRange = 4.8f, .currentRange = 4.8f, .interval = 1, .defaultAttack = 340,
                  .currentAttack = 340, .defaultHP = 6800, .currentHP = 6800, .speed = 0.8f,
                  .endLineBoss = true, .expAfter = 1000}},
    {.name = "EndLineBossOfLevel11HasFiveTimesItsHP",
     .hero = HeroStatFixture::kMonsterBoss, .monsterLevel = 9, .endLine = true,
     // level 11; exp 1000+100 = 1100 -> level 12: attack 370, HP 3700 * 5 = 18500
     .expected = {.level = 11, .defaultRange = 4.8f, .currentRange = 4.8f, .interval = 1, .defaultAttack = 370,
                  .currentAttack = 370, .defaultHP = 18500, .currentHP = 18500, .speed = 0.8f,
                  .endLineBoss = true, .expAfter = 1100}},
    {.name = "RaidEndLineBossTakesTheRaidBossLevelAndTwelveTimesHP",
     .hero = HeroStatFixture::kMonsterBoss, .mode = StageType::Raid, .monsterLevel = 1, .isAlly = false,
     .endLine = true,
     .setup = [](HeroStatFixture& f, CharInvenData&) {
         // Takes the place of the stage row's level. With that row's 1 the boss would come out at
         // 1 + 2 = 3, so the expected 11 shows that the 9 was read.
         f.raidBoss.m_BossLevel = 9;
         // The window keeps a pointer to the fixture's own row, so the row has to stay alive while
         // the stats are computed.
         f.raidWindow.m_CurRaidBossTable = &f.raidBoss;
     },
     // boss level 9 + 2 = 11 -> row 12: attack 370, HP 3700 * 5 * 12 = 222000; range 4.8, current 48
     .expected = {.level = 11, .defaultRange = 4.8f, .currentRange = 48, .interval = 1, .defaultAttack = 370,
                  .currentAttack = 370, .defaultHP = 222000, .currentHP = 222000, .speed = 0.8f,
                  .endLineBoss = true, .expAfter = 1100}},
    {.name = "DayDungeonEndLineBossHasEightTimesMore",
     .hero = HeroStatFixture::kMonsterBoss, .mode = StageType::DayDungeon, .monsterLevel = 8, .endLine = true,
     // level 10 -> row 11: HP 3400 * 2 * 8 = 54400
     .expected = {.level = 10, .defaultRange = 4.8f, .currentRange = 4.8f, .interval = 1, .defaultAttack = 340,
                  .currentAttack = 340, .defaultHP = 54400, .currentHP = 54400, .speed = 0.8f,
                  .endLineBoss = true, .expAfter = 1000}},
    {.name = "TutorialEndLineBossIsLevel50WithAttackTimes12AndHPTimes1000",
     .hero = HeroStatFixture::kMonsterBoss, .floor = CharStateValue::kTutorialFloor, .monsterLevel = 1,
     .endLine = true,
     // level 50; exp 10000+1000 = 11000 -> still level 50 (60 starts at 20000):
     // attack 1510 * 12 = 18120, HP 15100 * 1000; range and interval untouched (4, 3)
     .expected = {.level = 50, .defaultRange = 4, .currentRange = 4, .interval = 3, .defaultAttack = 18120,
                  .currentAttack = 18120, .defaultHP = 15100000, .currentHP = 15100000, .speed = 0.8f,
                  .endLineBoss = true, .expAfter = 11000}},
    {.name = "AzitEndLineBossHasTheServersBossHPPlusItsGroupsBuff",
     .hero = HeroStatFixture::kMonsterBoss, .mode = StageType::Azit, .monsterLevel = 1, .isAlly = false,
     .endLine = true,
     .setup = [](HeroStatFixture& f, CharInvenData&) {
         // Again a level from outside the stage row: 8 + 2 = 10, where the row's 1 would give 3.
         f.azitSite.m_AzitMonsterLevel = 8;
         f.azitWindow.m_pCurAZT = &f.azitSite;
         // Replaces the HP that the level would give. Row 11 has 3400, doubled to 6800 for a level
         // 10 boss; the expected default is exactly this number, with no boss factor on top.
         f.battle.m_ClientStageStartInfo.m_RaidBossMaxHP = 5000000000LL;
         // The last two arguments name the enemy side and group 0, matching isAlly = false and the
         // group the test passes. The buff is the Magician's because that is the boss's class, and
         // it reaches the current HP but not the default.
         f.SetBuff(BuffArrayType::MagicianAddHP, 1000, false, 0);
     },
     // site level 8 + 2 = 10; default HP = 5,000,000,000 whatever the level; current + 1000;
     // Azit is a raid type: range 4.8 * 10
     .expected = {.level = 10, .defaultRange = 4.8f, .currentRange = 48, .interval = 1, .defaultAttack = 340,
                  .currentAttack = 340, .defaultHP = 5000000000.0, .currentHP = 5000001000.0, .speed = 0.8f,
                  .endLineBoss = true, .expAfter = 1000}},
    {.name = "MineStageSetsEveryMonstersLevelBossesIncluded",
     .hero = HeroStatFixture::kMonsterBoss, .monsterLevel = 8, .endLine = true,
     .setup = [](HeroStatFixture& f, CharInvenData&) {
         MineTable mine;
         // The same 3 is given to m_isMineUpdateStageIndex below; the two must agree for this row
         // to apply to the stage.
         mine.m_Index = 3;
         // The mine's level displaces the stage row's 8, which would have led to level 10 on the
         // end line. At 16 the boss is also past level 10, so its HP factor is 5 instead of 2.
         mine.m_iDefaultLevel = 5;
         mine.m_iAddLevel = 1;
         f.tables.m_MIE.emplace_back(mine);
         f.stage.m_isMineUpdateStageIndex = 3;
     },
     // 5 + 1 + 10 = 16; exp 1500+100 = 1600 -> level 17: attack 520, HP 5200 * 5 = 26000
     .expected = {.level = 16, .defaultRange = 4.8f, .currentRange = 4.8f, .interval = 1, .defaultAttack = 520,
                  .currentAttack = 520, .defaultHP = 26000, .currentHP = 26000, .speed = 0.8f,
                  .endLineBoss = true, .expAfter = 1600}},
    {.name = "InfinityDungeonMonsterTakesTheLastBossLevel",
     .hero = HeroStatFixture::kMonsterKnight, .mode = StageType::InfinityDungeon, .monsterLevel = 1,
     .setup = [](HeroStatFixture& f, CharInvenData&) {
         // Used as it stands, with nothing added: the monster is level 5 although the stage row
         // says 1. As with other monsters, attack and HP then come from the next row, level 6.
         f.infinityWindow.m_InfinityDungeonBossData.m_iLastKillBossLevel = 5;
     },
     // level 5; exp 400+100 = 500 -> level 6: attack 190, HP 1900 * 0.5 = 950
     .expected = {.level = 5, .defaultRange = 1, .currentRange = 1, .interval = 1, .defaultAttack = 190,
                  .currentAttack = 190, .defaultHP = 950, .currentHP = 950, .speed = 0.8f, .expAfter = 500}},
    {.name = "ClassBuffsOfThePlayersGroup",
     .hero = HeroStatFixture::kKnight, .grade = 1,
     .setup = [](HeroStatFixture& f, CharInvenData&) {
         // Buffs are flat amounts, not percentages: 15 turns 60 into 75, where 15 percent would
         // give 69.
         f.SetBuff(BuffArrayType::KnightAddATK, 15);
         f.SetBuff(BuffArrayType::KnightAddHP, 30);
         // Added as points as well, so 10 becomes 15 and not 10.5.
         f.SetBuff(BuffArrayType::KnightCriticalPercentUp, 5);
     },
     // current attack 60 + 15, HP 210 + 30, critical 10 + 5
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 60,
                  .currentAttack = 75, .defaultCritical = 10, .currentCritical = 15, .defaultHP = 210,
                  .currentHP = 240, .speed = 1.36f, .skillMP = 60}},
    {.name = "OptionsWithStatPointsAndEquipmentRebirths",
     .hero = HeroStatFixture::kKnight, .grade = 1,
     .setup = [](HeroStatFixture& f, CharInvenData& h) {
         // One value per option slot, lined up by index with the stat points below. Slot 1 is left
         // at 0 on purpose, to show that points alone give no option effect.
         h.m_BuffValue = {50, 0, 10, 20};
         h.m_EquipState = {0, 99, 0, 5};
         // The multiple is a percentage applied to the slot's value. This one serves the HP slot
         // and the next the attack slot; they differ, so mixing them up would change both results.
         f.SetEquipMultiple(28, 200);
         f.SetEquipMultiple(18, 50);
         // The first copy is ownership and the further ones are rebirths. With 1 here instead of
         // 3, slot 3 would count 20 + 5 = 25, and the attack would be 72.5 instead of 73.5.
         f.Equipment(HeroStatFixture::kKnightSlot3Equipment).m_isHave[0] = 3;
     },
     // Knight slots: 0 MP reduce, 1 life steal, 2 HP, 3 attack.  Slot 3 gear owned at 3 = 2 rebirths.
     // Option grade: 50 -> 2, 0+99 -> 2, 10 -> 1, 20+2+5 = 27 -> 1; 6*0.25+0.5 = 2 (no rank bonus).
     // Slot 1 has value 0: nothing despite 99 points.  Slot 2: 10 * 200/100 = 20 HP.
     // Slot 3: (20+2+5) * 50/100 = 13.5 attack.  Slot 0 raises no stat of the block.
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 60,
                  .currentAttack = 73.5f, .defaultHP = 210, .currentHP = 230, .speed = 1.36f, .skillMP = 60}},
    {.name = "RunesOfCriticalAttackAndHP",
     .hero = HeroStatFixture::kKnight, .grade = 1,
     .setup = [](HeroStatFixture&, CharInvenData& h) { h.m_RuneIndexes = {1, 2, 3, 4, -1}; },
     // critical 10 + 7.5, attack 60 + 10, HP 210 + 100; life steal (rune 4) is not a block stat
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 60,
                  .currentAttack = 70, .defaultCritical = 10, .currentCritical = 17.5f, .defaultHP = 210,
                  .currentHP = 310, .speed = 1.36f, .skillMP = 60}},
    {.name = "ArcherCriticalOption",
     .hero = HeroStatFixture::kArcher,
     .setup = [](HeroStatFixture& f, CharInvenData& h) {
         // A value of 10 is slot grade 1, and 1 * 0.25 + 0.5 = 0.75 truncates to 0. No rank bonus
         // joins in, so the change in critical comes from the option alone.
         h.m_BuffValue = {10, 0, 0, 0};
         f.SetEquipMultiple(11, 100);
     },
     // Archer slot 0 raises critical: 10 * 100/100 = 10 -> 20
     .expected = {.level = 1, .defaultRange = 4, .currentRange = 4, .interval = 2, .defaultAttack = 40,
                  .currentAttack = 40, .defaultCritical = 10, .currentCritical = 20, .defaultHP = 140,
                  .currentHP = 140, .speed = 1.36f, .skillMP = 60}},
    {.name = "PrinceTakesItsCriticalBuffButNoOptions",
     .hero = HeroStatFixture::kPrince, .grade = 1,
     .setup = [](HeroStatFixture& f, CharInvenData& h) {
         // Four slots of grade 3 give 12 * 0.25 + 0.5 = 3.5, so grade 3. That is below 6, where
         // rank bonuses begin, and any extra attack or HP would have to come from the options.
         h.m_BuffValue = {100, 100, 100, 100};
         // Both multiples are non-zero so that a missing effect cannot be put down to a factor of
         // zero. Number 18 drives the Knight's attack option; applied here it would add 100 *
         // 100/100 = 100 attack.
         f.SetEquipMultiple(24, 100);
         f.SetEquipMultiple(18, 100);
         f.SetBuff(BuffArrayType::PrinceCriticalPercentUp, 4);
     },
     // attack 300 * 1.5 = 450, HP 2000 * 1.5 = 3000; the Prince's slots have no kind; critical 10 + 4
     .expected = {.level = 1, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 450,
                  .currentAttack = 450, .defaultCritical = 10, .currentCritical = 14, .defaultHP = 3000,
                  .currentHP = 3000, .speed = 1.2f, .skillMP = 60}},
    {.name = "MaxLevelVariantComputesAtExp503307AndRestoresTheRecord",
     .hero = HeroStatFixture::kKnight, .grade = 1, .maxLevel = true,
     // exp 503307 reaches level 70: attack 2110 * 1.5 = 3165, HP 2900 * 1.5 = 4350; exp back to 0
     .expected = {.level = 70, .defaultRange = 1, .currentRange = 1, .interval = 0.5f, .defaultAttack = 3165,
                  .currentAttack = 3165, .defaultHP = 4350, .currentHP = 4350, .speed = 1.36f, .skillMP = 60,
                  .expAfter = 0}},
};

// gtest builds a new fixture object for each parameter, which lets a setup write to the fixture's
// rows and windows without tidying up afterwards.
class CharStateValueTest : public HeroStatFixture, public ::testing::WithParamInterface<StatCase> {};

// The order matters: stage and record first, then the case's setup, then the computation. Setup
// has to see the finished record to change its options or runes, and nothing set after
// SetDefaultState would show in the block.
TEST_P(CharStateValueTest, ComputesTheStatsOfTheCase) {
    const StatCase& c = GetParam();
    stage.m_StageType = c.mode;
    stageRow.m_Floor = c.floor;
    stageRow.m_iMonsterLevel = c.monsterLevel;
    // A local copy that setup and the computation may both alter. It is declared before the block
    // because the block keeps a pointer to it.
    CharInvenData record = Hero(c.hero, c.exp, c.grade);
    if (c.setup) c.setup(*this, record);

    CharStateValue stats;
    // The 0 is the group, so together with isAlly this picks group 0 of the chosen side for buffs
    // and Prince levels. Other groups are covered by the enemy Prince test below.
    stats.SetDefaultState(&record, c.isAlly, 0, c.endLine, c.maxLevel);

    const Expected& e = c.expected;
    // For a monster this is not the level its attack and HP were read from. A level 3 monster
    // reports 3 here while its 130 attack belongs to level 4.
    EXPECT_EQ(stats.m_SettingCharLevel, e.level);
    EXPECT_EQ(stats.m_isEndLineBoss, e.endLineBoss);
    EXPECT_FLOAT_EQ(stats.m_DefaultAttackRange, e.defaultRange);
    EXPECT_FLOAT_EQ(stats.m_CurAttackRange, e.currentRange);
    EXPECT_FLOAT_EQ(stats.m_DefaultAttackInterval, e.interval);
    EXPECT_FLOAT_EQ(stats.m_CurAttackInterval, e.interval);
    EXPECT_FLOAT_EQ(stats.m_DefaultNormalAttackStr, e.defaultAttack);
    EXPECT_FLOAT_EQ(stats.m_CurNormalAttackStr, e.currentAttack);
    EXPECT_FLOAT_EQ(stats.m_DefaultCriticalPercent, e.defaultCritical);
    EXPECT_FLOAT_EQ(stats.m_CurCriticalPercent, e.currentCritical);
    EXPECT_DOUBLE_EQ(stats.m_DefaultHP, e.defaultHP);
    EXPECT_DOUBLE_EQ(stats.m_CurHP, e.currentHP);
    // The block holds its buffed HP a second time, and right after the computation it must equal
    // the current HP, not the default: 240 and not 210 for the Knight with a buff of 30.
    EXPECT_DOUBLE_EQ(stats.m_BuffDefaultHP, e.currentHP);
    EXPECT_FLOAT_EQ(stats.m_DefaultMoveSpeed, e.speed);
    EXPECT_FLOAT_EQ(stats.m_CurMoveSpeed, e.speed);
    EXPECT_FLOAT_EQ(stats.m_fSkillNeedMP, e.skillMP);
    // Covers two rules at once: monsters leave their derived experience in the record, while the
    // max-level variant computes at 503307 and must put the old value back.
    EXPECT_EQ(record.m_CurExp, e.expAfter.value_or(c.exp));
    // The block refers to the caller's record instead of holding its own, so the record must
    // outlive the block.
    EXPECT_EQ(stats.m_pCharInvenData, &record);
    EXPECT_EQ(stats.m_isAlly, c.isAlly);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharStateValueTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StatCase>& info) { return info.param.name; });

// A fixture of its own without parameters, since gtest does not allow tests of one suite to use
// different fixture classes. These tests cover sequences of calls and odd records that do not fit
// a single row of the table.
class CharStateValueRulesTest : public HeroStatFixture {};

TEST_F(CharStateValueRulesTest, ResetStartsThePerBattleTalliesAndCurrentValuesAnew) {
    CharInvenData record = Hero(kKnight, 0, 1);
    CharStateValue stats;
    stats.SetDefaultState(&record, true, 0, false, false);
    // The current values and the tallies are set to numbers that a fresh block would not have, so
    // any field that Reset skips shows up below.
    stats.m_CurHP = 1;
    stats.m_CurNormalAttackStr = 1;
    stats.m_OneStageNorAttackDamage = 7;
    stats.m_OneStageSkillAttackDamage = 8;
    stats.m_OneStageAddMP = 9;
    stats.m_OneStageUseMP = 10;
    // Set after the block was computed, to show that Reset reads the buffs again instead of
    // returning to the 210 HP of the first computation.
    SetBuff(BuffArrayType::KnightAddHP, 40);
    // Takes no record or flags, so it works from what SetDefaultState left in the block and has to
    // come after it.
    stats.Reset();
    EXPECT_DOUBLE_EQ(stats.m_CurHP, 250);  // 210 + 40
    EXPECT_DOUBLE_EQ(stats.m_BuffDefaultHP, 250);
    EXPECT_FLOAT_EQ(stats.m_CurNormalAttackStr, 60);
    EXPECT_EQ(stats.m_OneStageNorAttackDamage, 0);
    EXPECT_EQ(stats.m_OneStageSkillAttackDamage, 0);
    EXPECT_FLOAT_EQ(stats.m_OneStageAddMP, 0);
    EXPECT_FLOAT_EQ(stats.m_OneStageUseMP, 0);
}

// Two blocks share one record and differ only in the mode at the time of their call. A mode change
// does not reach a block that already exists; it has to be computed again.
TEST_F(CharStateValueRulesTest, TheModeIsReadWhenTheBlockIsBuilt) {
    CharInvenData record = Hero(kKnight, 0, 1);
    CharStateValue lobby;
    lobby.SetDefaultState(&record, true, 0, false, false);
    stage.m_StageType = StageType::PVP;
    CharStateValue pvp;
    pvp.SetDefaultState(&record, true, 0, false, false);
    // Checked after the switch to PvP: the first block still has 210 HP, and only the second has
    // the factor of ten.
    EXPECT_DOUBLE_EQ(lobby.m_CurHP, 210);
    EXPECT_DOUBLE_EQ(pvp.m_CurHP, 2100);
}

TEST_F(CharStateValueRulesTest, AnEnemyPrinceTakesItsDressAndLevelsFromItsOwnGroupSlot) {
    // Enemy group 1 sits at slot 26: dress owned there, prince levels 4 and 5 there.
    Equipment(kPrinceDress).m_isHave[26] = 1;
    // With the base of 300 from the dress, 4 levels of 100 make 700. Attack and HP use different
    // levels, so swapping the two arrays would be noticed.
    battle.m_PrinceATKLevel[26] = 4;
    battle.m_PrinceHPLevel[26] = 5;
    // A decoy: if the side were ignored and slot 1 used, the attack would be 300 + 9 * 100 = 1200.
    battle.m_PrinceATKLevel[1] = 9;  // the ally group 1 slot must not be read
    CharInvenData record = Hero(kPrince);
    CharStateValue stats;
    stats.SetDefaultState(&record, false, 1, false, false);
    EXPECT_FLOAT_EQ(stats.m_DefaultNormalAttackStr, 700);  // 300 + 4 * 100
    EXPECT_DOUBLE_EQ(stats.m_DefaultHP, 2500);             // 2000 + 5 * 100
}

// SetDefaultState does not write the skill cost for a monster, so a reused block carries the
// earlier value along. A fresh block has 0 there, as the monster cases in the table expect.
TEST_F(CharStateValueRulesTest, AMonsterKeepsTheSkillCostOfAnEarlierHeroComputation) {
    CharInvenData healer = Hero(kHealer);
    CharInvenData monster = Hero(kMonsterKnight);
    CharStateValue stats;
    // The Healer has to come first: its skill for the weakest ally sets the cost to 30, which
    // differs from both the usual 60 and the fresh 0.
    stats.SetDefaultState(&healer, true, 0, false, false);
    stats.SetDefaultState(&monster, false, 0, false, false);
    EXPECT_FLOAT_EQ(stats.m_fSkillNeedMP, 30);
}

TEST_F(CharStateValueRulesTest, ARecordWithoutAHeroRowGivesABlockOfZeros) {
    CharInvenData record = Hero(12345, 0, 3);
    // Stops the test if the fixture does have a row for this number, as the zeros below would then
    // mean nothing.
    ASSERT_EQ(record.pCHT, nullptr);
    // Options and a star grade are present, yet the result must stay at zero: without a hero row
    // there is nothing for them to build on.
    record.m_BuffValue = {100, 100, 100, 100};
    CharStateValue stats;
    stats.SetDefaultState(&record, true, 0, false, false);
    EXPECT_FLOAT_EQ(stats.m_DefaultNormalAttackStr, 0);
    EXPECT_DOUBLE_EQ(stats.m_CurHP, 0);
    // The interval is zero too, so code that divides by it, as an attack rate does, has to deal
    // with such a block first.
    EXPECT_FLOAT_EQ(stats.m_CurAttackInterval, 0);
}

// The skill cost depends on the kind of the selected skill, so a slot number outside the list
// needs a fallback. It must yield the attack skill's 60 without reading past the slots.
TEST_F(CharStateValueRulesTest, AnOutOfRangeSkillSlotCountsAsAnAttackSkill) {
    CharInvenData record = Hero(kHealer);
    // The slots run from 0 to 9, making this the first invalid index. The Healer is used because
    // her regular skill costs 30, so 60 can only come from the fallback.
    record.m_SkillIndexi = 10;  // past the ten skill slots
    CharStateValue stats;
    stats.SetDefaultState(&record, true, 0, false, false);
    EXPECT_FLOAT_EQ(stats.m_fSkillNeedMP, 60);
}

}  // namespace
}  // namespace game
