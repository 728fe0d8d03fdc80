/*
 * Checks tables that are filled by calling their own load function and, where a finder or a draw
 * needs them, assigning the result to the manager's field. Until that assignment the lookups work
 * on an empty table and give null. The weapon draw is made repeatable by replacing the random
 * source with a fixed number.
 */
#include "data/ReservedRows.h"

#include <gtest/gtest.h>

#include "TableTestSupport.h"

namespace game {
namespace {

using tabletest::Row;
using tabletest::Table;

class BossTableTest : public tabletest::TableFixture {};
class WeaponTableTest : public tabletest::TableFixture {};

TEST_F(BossTableTest, CallPriceFollowsTheFloorShown) {
    assets["GameTable/BST"] = Table({"h", Row({"1", "50", "1", "k", "e", "j"}, 26), Row({"2", "0"}, 26)});
    TableSlots<BossTable> bosses = tables.Load_BST_CSVFile("GameTable/BST");
    ASSERT_EQ(bosses.size(), 2u);
    // The price is worked out at load: the row with 50 in its second cell gets 2700, the row with
    // 0 gets 900.
    EXPECT_EQ(bosses[0]->m_CallPrice, 2700);
    EXPECT_EQ(bosses[1]->m_CallPrice, 900);
    EXPECT_EQ(bosses[0]->name, "k");
    EXPECT_TRUE(tables.m_BST.empty()) << "the game never loads this table";
}

TEST_F(WeaponTableTest, TypeThreeWeaponsAreDrawnThirtyOneTimesAsOften) {
    // No WPT text exists yet, so the load gives no rows and the draw below must answer null.
    tables.m_WPT = tables.Load_WPT_CSVFile("GameTable/WPT");
    EXPECT_EQ(tables.GetRandomItem_Grade(0, 10), nullptr);

    // Weapon 3 has level 9 and falls outside the range 4 to 6. That leaves weapon 1 with 31
    // tickets and weapon 2 with one, 32 in all.
    assets["GameTable/WPT"] = Table({"h", Row({"1", "k", "e", "j", "0", "5", "0", "10", "3"}, 11),
                                     Row({"2", "k", "e", "j", "0", "5", "0", "10", "1"}, 11),
                                     Row({"3", "k", "e", "j", "0", "9", "0", "10", "3"}, 11)});
    tables.m_WPT = tables.Load_WPT_CSVFile("GameTable/WPT");
    int typeThree = 0;
    for (int draw = 0; draw < 32; ++draw) {
        // Feeding 0 to 31 in turn visits each ticket once, so the count is exact and not
        // statistical.
        nextDraw = [draw](int minInclusive, int maxInclusive) {
            EXPECT_EQ(minInclusive, 0);
            EXPECT_EQ(maxInclusive, 31);
            return draw;
        };
        WeaponTable* weapon = tables.GetRandomItem_Grade(4, 6);
        ASSERT_NE(weapon, nullptr);
        if (weapon->weapon_type == 3) ++typeThree;
    }
    EXPECT_EQ(typeThree, 31);
    EXPECT_EQ(tables.Find_WPT_Table(3)->weapon_lv, 9);
}

TEST_F(WeaponTableTest, UnloadedTablesHaveLoadersAndFinders) {
    assets["GameTable/OBJ"] = Table({"h", "0|tree|2|1|tree.png|10|3|1|0", "0|tree|3|1|tree3.png|10|3|1|0"});
    assets["GameTable/TTT"] = Table({"h", "10002|\"step=1\nstep=2\"|e|j|x"});
    tables.m_OBJ = tables.Load_OBJ_CSVFile("GameTable/OBJ");
    tables.m_TTT = tables.Load_TTT_CSVFile("GameTable/TTT");
    ASSERT_NE(tables.Find_OBJ_Table("tree", 3), nullptr);
    EXPECT_EQ(tables.Find_OBJ_Table("tree", 3)->m_FileName, "tree3.png");
    // Names are matched with their letter case.
    EXPECT_EQ(tables.Find_OBJ_Table("Tree", 3), nullptr);
    EXPECT_EQ(tables.Find_TTT_Table(10002)->TutorialScript, (std::vector<std::string>{"step=1", "step=2"}));
    EXPECT_EQ(tables.Find_BST_Table(1), nullptr);
}

}  // namespace
}  // namespace game
