/*
 * Checks that a number's position in a comma-separated list counts empty and unreadable items,
 * that an empty item is not read as 0, that the first duplicate wins and that absence gives -1.
 */
#include "battle/BattleManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BattleManagerTest, SelectCurCharSortIndexCountsEveryItem) {
    struct Case {
        int index;
        const char* list;
        int position;
    };
    const Case cases[] = {
        {5, "5,9,3", 0}, {3, "5,9,3", 2}, {9, ",9", 1}, {0, ",,0", 2}, {0, ",", -1},
        {7, "5,9,3", -1}, {5, "", -1}, {5, "x,5", 1}, {5, "5,5", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleManager::GetSelectCurCharSortIndex(c.index, c.list), c.position) << c.index << " in " << c.list;
}

}  // namespace
}  // namespace game
