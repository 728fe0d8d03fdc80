#pragma once
// The row counts of the sample game tables that the login answer's
// positional lists follow, one value per table row in table order.  The
// server does not read the tables; these must change with the sample data.

namespace devserver {

struct SampleTableSizes {
    static constexpr int kMaterialItems = 126;    // MIT: field 21
    static constexpr int kRunes = 33;             // RNT: field 22
    static constexpr int kAchievements = 26;      // ACV: fields 24 and 25
    static constexpr int kCraftingRecipes = 176;  // MIX: field 26
    static constexpr int kLevelBonuses = 15;      // LVB: field 87
    static constexpr int kMines = 15;             // MIE: fields 100 and 101
    static constexpr int kStageMineAreas = 100;   // field 102, one per world-map area slot
    static constexpr int kQuests = 12;            // QST: field 105
    static constexpr int kPotionBuffs = 10;       // field 89
    static constexpr int kTicketMiningRewards = 4;  // field 45
    static constexpr int kSummonStones = 5;       // SUT: field 29
};

}  // namespace devserver
