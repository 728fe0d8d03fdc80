#include "data/TableRowIndex.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace game {
namespace {

struct KeyedRow {
    int m_Key = 0;
    int m_Tag = 0;
};

using KeyedIndex = TableRowIndex<KeyedRow, &KeyedRow::m_Key>;

// Slots from keys: the tag of a row is its slot number; a null key leaves the
// slot empty.
TableSlots<KeyedRow> Slots(const std::vector<std::optional<int>>& keys) {
    TableSlots<KeyedRow> slots;
    for (const std::optional<int>& key : keys) {
        if (key)
            slots.emplace_back(KeyedRow{*key, static_cast<int>(slots.size())});
        else
            slots.emplace_back();
    }
    return slots;
}

// The slot number of the row found for a key, -1 for none.
int FoundTag(KeyedIndex& index, TableSlots<KeyedRow>& slots, int key) {
    const KeyedRow* row = index.Find(slots, key);
    return row == nullptr ? -1 : row->m_Tag;
}

// Keys close together (kept in an array) and keys spread over the whole int
// range (kept in a hash map) answer alike.
struct KeySet {
    const char* name;
    std::vector<std::optional<int>> keys;
    std::vector<std::pair<int, int>> expected;  // key, slot found (-1: none)
};

const std::vector<KeySet>& KeySets() {
    static const std::vector<KeySet> sets = {
        {"close",
         {5, 3, std::nullopt, 7, 3, -2},
         {{5, 0}, {3, 1}, {7, 3}, {-2, 5}, {4, -1}, {-3, -1}, {8, -1}, {INT_MIN, -1}, {INT_MAX, -1}}},
        {"spread",
         {INT_MAX, 0, std::nullopt, INT_MIN, 0, 1000000},
         {{INT_MAX, 0}, {0, 1}, {INT_MIN, 3}, {1000000, 5}, {1, -1}, {-1, -1}, {INT_MAX - 1, -1}}},
        {"one row", {42}, {{42, 0}, {41, -1}, {43, -1}}},
        {"no rows", {std::nullopt, std::nullopt}, {{0, -1}, {1, -1}}},
    };
    return sets;
}

TEST(TableRowIndexTest, FindsTheFirstRowOfAKeyAndNothingForAnAbsentKey) {
    for (const KeySet& set : KeySets()) {
        TableSlots<KeyedRow> slots = Slots(set.keys);
        KeyedIndex index;
        for (int round = 0; round < 2; ++round)
            for (const auto& [key, tag] : set.expected)
                EXPECT_EQ(FoundTag(index, slots, key), tag) << set.name << " key " << key << " round " << round;
    }
}

TEST(TableRowIndexTest, FindsTheRowInItsSlot) {
    TableSlots<KeyedRow> slots = Slots({2, 1, 0});
    KeyedIndex index;
    EXPECT_EQ(index.Find(slots, 1), &*slots[1]);
}

TEST(TableRowIndexTest, EmptyTableFindsNothing) {
    TableSlots<KeyedRow> slots;
    KeyedIndex index;
    EXPECT_EQ(index.Find(slots, 0), nullptr);
    slots = Slots({0});
    EXPECT_EQ(FoundTag(index, slots, 0), 0);
}

TEST(TableRowIndexTest, RowWhoseKeyChangedInPlaceIsFoundByAScan) {
    // Slot 1 and slot 4 hold the same key in the first two key sets.
    for (const KeySet& set : {KeySets()[0], KeySets()[1]}) {
        TableSlots<KeyedRow> slots = Slots(set.keys);
        KeyedIndex index;
        const int oldKey = slots[1]->m_Key;
        const int newKey = slots[0]->m_Key;
        ASSERT_EQ(FoundTag(index, slots, oldKey), 1) << set.name;
        slots[1]->m_Key = newKey;
        EXPECT_EQ(FoundTag(index, slots, oldKey), 4) << set.name;
        EXPECT_EQ(FoundTag(index, slots, newKey), 0) << set.name;
        slots[4]->m_Key = newKey;
        EXPECT_EQ(FoundTag(index, slots, oldKey), -1) << set.name;
        EXPECT_EQ(FoundTag(index, slots, newKey), 0) << set.name;
        slots[0].reset();
        EXPECT_EQ(FoundTag(index, slots, newKey), 1) << set.name;
    }
}

TEST(TableRowIndexTest, SlotsThatMovedOrGrewAreIndexedAgain) {
    TableSlots<KeyedRow> slots = Slots({0, 1, 2});
    KeyedIndex index;
    ASSERT_EQ(FoundTag(index, slots, 2), 2);
    slots.emplace_back(KeyedRow{3, 3});
    EXPECT_EQ(FoundTag(index, slots, 3), 3);
    slots = Slots({9, 2});
    EXPECT_EQ(FoundTag(index, slots, 2), 1);
    EXPECT_EQ(FoundTag(index, slots, 9), 0);
    EXPECT_EQ(FoundTag(index, slots, 0), -1);
}

TEST(TableRowIndexTest, ResetForgetsRowsWrittenOverInPlace) {
    TableSlots<KeyedRow> slots = Slots({0, 1, 2});
    KeyedIndex index;
    ASSERT_EQ(FoundTag(index, slots, 1), 1);
    // A reload of the same number of rows into the same slots, with new keys
    // (one far off, so the index changes its kind as well).
    slots[0] = KeyedRow{7, 0};
    slots[1] = KeyedRow{1, 1};
    slots[2] = KeyedRow{INT_MAX, 2};
    index.Reset();
    EXPECT_EQ(FoundTag(index, slots, 7), 0);
    EXPECT_EQ(FoundTag(index, slots, INT_MAX), 2);
    EXPECT_EQ(FoundTag(index, slots, 0), -1);
    slots[2] = KeyedRow{1, 2};
    slots[1] = KeyedRow{8, 1};
    index.Reset();
    EXPECT_EQ(FoundTag(index, slots, 1), 2);
    EXPECT_EQ(FoundTag(index, slots, 8), 1);
}

}  // namespace
}  // namespace game
