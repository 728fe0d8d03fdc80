/*
 * Builds small table texts in memory, loads them through the table manager, and checks how rune,
 * material and recipe cells become row fields and which equipment row is picked for an owner,
 * class and slot. A test puts its text under the asset path before calling LoadGameTable, because
 * the load reads what is there at that moment. The equipment tests then edit ownership counts on
 * the loaded rows, so one load serves a chain of expectations and a step depends on the state left
 * by those before it.
 */
#include "data/ItemRows.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace game {
namespace {

using tabletest::Row;
using tabletest::Table;

class RuneTableTest : public tabletest::TableFixture {};
class MaterialMixTableTest : public tabletest::TableFixture {};
class MaterialItemTableTest : public tabletest::TableFixture {};
class GameTableManagerEquipmentTest : public tabletest::TableFixture {
protected:
    // A recipe row: index, result type, position, base flag, step.
    static std::string Recipe(int index, int resultType, int position, int offset, int step) {
        // Brings the row up to the 24 MIX columns, so a test spells out just the cells the
        // equipment search depends on.
        return Row({std::to_string(index), std::to_string(resultType), "0", "", "", "0", std::to_string(position),
                    std::to_string(offset), std::to_string(step), "", ""},
                   24, "0");
    }
    // Takes the line position, not the index cell: in the first equipment test Mix(1) is the row
    // with index 4. The slot is dereferenced at once, so the table must be loaded first.
    MaterialMixTable& Mix(std::size_t slot) { return *tables.m_MIX[slot]; }
};

TEST_F(RuneTableTest, GradeCellsFourAndTenAreStoredAsTwoAndThree) {
    assets["GameTable/RNT"] = Table({"h", Row({"0", "4"}, 14), Row({"1", "10"}, 14), Row({"2", "1"}, 14),
                                     Row({"3", "7", "1", "0", "15", "0.25"}, 14)});
    tables.LoadGameTable(0);
    // Pairs of rune index and expected grade: the cells 4 and 10 become 2 and 3, while 1 and 7
    // come through unchanged.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {2, 1}, {3, 7}};
    for (auto [index, grade] : cases) EXPECT_EQ(tables.Find_RNT_Table(index)->RuneGrade, grade) << index;
    EXPECT_EQ(tables.Find_RNT_Table(3)->RuneEffects, 15);
    EXPECT_FLOAT_EQ(tables.Find_RNT_Table(3)->RuneEffectsValue, 0.25f);
    EXPECT_EQ(tables.Find_RNT_Table(-1), nullptr);
}

TEST_F(MaterialItemTableTest, NothingIsFoundBeforeSignInAndRowsCarryRunTimeCounts) {
    // The lookup runs before LoadGameTable, so it has to cope with a table that has no rows yet.
    EXPECT_EQ(tables.Find_MIT_Table(108), nullptr);
    assets["GameTable/MIT"] = Table({"h", "108|3|0|룬|Rune|ルーン|r|d|d|d|d|icon_rune"});
    tables.LoadGameTable(1);
    MaterialItemTable* rune = tables.Find_MIT_Table(108);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(InLanguage(rune->m_ItemName, 1), "Rune");
    EXPECT_EQ(rune->m_ItemImageFileName, "icon_rune");
    // Both counts have no column in the text; they belong to the running game and start at zero.
    EXPECT_EQ(rune->m_CurCnt, 0);
    EXPECT_EQ(rune->m_RefineCurCnt, 0);
}

TEST_F(MaterialMixTableTest, ListsBuffsAndSixtyFourBitGoldAreRead) {
    // The gold cell is above 2147483647, so reading it through a 32-bit integer would fail or lose
    // value. The buff cell holds index,value pairs joined by '^', which makes two entries here,
    // the first for buff 33.
    std::string line = Row({"80", "5", "12", "1,2,3", "4,5,6", "5000000000", "40", "1", "2", "7,-1,8,-1",
                            "33,10^3,4", "1", "6", "100", "200", "k", "e", "j", "x", "dress_80", "ke", "ee", "je",
                            "xe"},
                           24);
    assets["GameTable/MIX"] = Table({"h", line, Row({"81", "1", "0", "", "", "0", "0", "0", "0", "", ""}, 24)});
    tables.LoadGameTable(0);
    const MaterialMixTable* dress = tables.Find_MIX_Table(80);
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(dress->m_iResultTypeArryIndex, 12);
    EXPECT_EQ(dress->m_NeedItemsIndex, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dress->m_NeedItemsCnt, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(dress->m_NeedGold, 5000000000LL);
    EXPECT_EQ(dress->m_PrincessSkillList, (std::vector<int>{7, -1, 8, -1}));
    ASSERT_EQ(dress->m_BuffInfo.size(), 2u);
    EXPECT_EQ(dress->m_BuffInfo[0].m_BuffIndex, 33);
    EXPECT_FLOAT_EQ(dress->m_BuffInfo[1].m_EffectValue, 2.0f);
    EXPECT_EQ(dress->m_ATK, 100);
    EXPECT_EQ(dress->m_HP, 200);
    EXPECT_EQ(dress->m_ItemImageFileName, "dress_80");
    EXPECT_EQ(dress->m_ItemExplain[3], "xe");
    // Ownership is not part of the recipe text, so each owner slot must start at zero after a
    // load.
    for (int owned : dress->m_isHave) EXPECT_EQ(owned, 0);

    const MaterialMixTable* plain = tables.Find_MIX_Table(81);
    ASSERT_NE(plain, nullptr);
    // An empty list cell must give an empty list, not a list with a single zero, or the recipe
    // would ask for material 0.
    EXPECT_TRUE(plain->m_NeedItemsIndex.empty());
    EXPECT_TRUE(plain->m_BuffInfo.empty());
}

TEST_F(GameTableManagerEquipmentTest, ArmorPositionsByClassAndSlot) {
    struct Case {
        int armyType, slot, position;
    };
    // Classes 0 to 3 follow slot + 10 * class, so class 3 with slot 3 gives 33. Class 4 gives 40
    // for either slot tried, and the class numbers 5 and -1 give 0.
    const Case cases[] = {{0, 2, 2}, {1, 2, 12}, {2, 0, 20}, {3, 3, 33}, {4, 0, 40}, {4, 3, 40}, {5, 1, 0}, {-1, 2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GameTableManager::GetArmorPos(c.armyType, c.slot), c.position) << c.armyType << "/" << c.slot;
}

TEST_F(GameTableManagerEquipmentTest, ABaseRowAloneIsTheTopStepOfItsPosition) {
    // Position 12 is class 1, slot 2 and has a base row (flag 1); position 2 is class 0, slot 2
    // and has just a row without the flag.
    assets["GameTable/MIX"] = Table({"h", Recipe(1, 4, 12, 1, 0), Recipe(4, 4, 2, 0, 0)});
    tables.LoadGameTable(0);
    // Nothing owned and no base row at the Knight's slot 2: nothing.
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 0, 2), nullptr);
    // A base row never made is not owned.
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 1, 2), nullptr);
    // A row outside a base row's position qualifies when owned.
    Mix(1).m_isHave[0] = 1;
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 0, 2)->m_iIndex, 4);
    // The enemy side of group 1 reads owner slot 26.
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(false, 1, 0, 2), nullptr);
    // Owner slot 0 already holds this row, yet the enemy lookup above found nothing: ownership is
    // kept per owner slot and does not carry over.
    Mix(1).m_isHave[26] = 1;
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(false, 1, 0, 2)->m_iIndex, 4);
}

TEST_F(GameTableManagerEquipmentTest, LaterStepsNeedTheOwnedLevelOfTheBaseRow) {
    // Two chains in one table: steps 0 to 2 at position 12, and dress steps 0 and 1 at position
    // 40. The base row's owned level sets what the later steps must reach.
    assets["GameTable/MIX"] = Table({"h", Recipe(1, 4, 12, 1, 0), Recipe(2, 4, 12, 0, 1), Recipe(3, 4, 12, 0, 2),
                                     Recipe(5, 5, 40, 1, 0), Recipe(6, 5, 40, 0, 1)});
    tables.LoadGameTable(0);
    // A base row of level 0 asks nothing more than level 1: with nothing made, nothing is owned.
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 1, 2), nullptr);
    // With the base at level 0 the threshold is 1, so step 2 qualifies at level 1 although the
    // steps below it are not owned.
    Mix(2).m_isHave[0] = 1;
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 1, 2)->m_iIndex, 3);
    Mix(2).m_isHave[0] = 0;
    Mix(0).m_isHave[0] = 2;
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 1, 2)->m_iIndex, 1);
    // The base is at level 2 now, so step 1 at level 1 falls short while step 2 at level 2 passes
    // and wins.
    Mix(1).m_isHave[0] = 1;
    Mix(2).m_isHave[0] = 2;
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 1, 2)->m_iIndex, 3);
    // Step 2 drops below the threshold of 2 as well, which leaves the base row itself as the
    // answer.
    Mix(2).m_isHave[0] = 1;
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 1, 2)->m_iIndex, 1);
    // The Prince wears dresses, whatever the slot.
    Mix(3).m_isHave[3] = 2;
    // The same threshold rule holds for dresses and for owner slot 3: level 1 against a base of
    // level 2 is not enough, level 2 is.
    Mix(4).m_isHave[3] = 1;
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 3, 4, 2)->m_iIndex, 5);
    Mix(4).m_isHave[3] = 2;
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 3, 4, 0)->m_iIndex, 6);
    // Owner slots beyond the thirty and positions beyond the fifty give nothing.
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(false, 5, 0, 2), nullptr);
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, -1, 0, 2), nullptr);
    EXPECT_EQ(tables.Find_PartMaxMIX_Table(true, 0, 0, 60), nullptr);
}

TEST_F(GameTableManagerEquipmentTest, NextOrPreviousStepAndTheHighestDressStep) {
    // Row 3 sits at the right position and step but has result type 1, so the step search must
    // skip it.
    assets["GameTable/MIX"] = Table({"h", Recipe(1, 4, 12, 1, 0), Recipe(2, 4, 12, 0, 1), Recipe(3, 1, 12, 0, 2)});
    tables.LoadGameTable(0);
    EXPECT_EQ(tables.Find_NextOrPreMIX_Table(1, 2, 1)->m_iIndex, 2);
    EXPECT_EQ(tables.Find_NextOrPreMIX_Table(1, 2, 2), nullptr);  // step 2 is not equipment
    // No row has result type 5 here, and the highest dress step is then 0.
    EXPECT_EQ(tables.Find_MIX_MaxDressArrayIndex(), 0);

    // Step 3 stands before step 2 on purpose: the maximum must come from comparing steps, not from
    // taking the last row.
    assets["GameTable/MIX"] = Table({"h", Recipe(5, 5, 40, 1, 0), Recipe(6, 5, 40, 0, 3), Recipe(7, 5, 40, 0, 2)});
    tables.LoadGameTable(0);
    EXPECT_EQ(tables.Find_MIX_MaxDressArrayIndex(), 3);
    EXPECT_EQ(tables.Find_NextOrPreMIX_Table(4, 0, 2)->m_iIndex, 7);
}

}  // namespace
}  // namespace game
