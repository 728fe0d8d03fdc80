#pragma once
// The ownership model of equipment and dress rows (crafting rows of result
// type 4 and 5).  Owned levels live in MaterialMixTable::m_isHave, one column
// per owner (ally group g at g, enemy group g at g + 25; column 0 is the
// player); the equipment-ownership string replaces a column, one level per
// crafting row in table order.
//
// For the battle: ApplyPlayer stores the player's string and then hands it to
// BattleManager::SetArtifactState (ally, group 0), which rebuilds the buffs;
// StoreOwnedLevels is the storing part on its own, for any owner column.

#include <string>
#include <string_view>

namespace game {

class GameTableManager;
struct MaterialMixTable;

class EquipOwnership {
public:
    EquipOwnership() = delete;

    static constexpr int kRebirthOffset = 2;
    static constexpr int kRebirthGold = 10000000;
    static constexpr int kRebirthLimit = 50;

    // Entry i of the ','-list into column `column` of crafting row i.  The
    // empty text changes nothing; entries the text lacks, or that are not
    // numbers, leave their rows.  False when the text did not match the table.
    static bool StoreOwnedLevels(GameTableManager& tables, int column, std::string_view text);
    // The player's string: stored in column 0, then the battle's buff rebuild.
    static void ApplyPlayer(const std::string& text);

    static int OwnedLevel(const MaterialMixTable& row);
    // Owned level of the owned top step - 1, at least 0; 0 without a step.
    static int RebirthCount(const MaterialMixTable* top);
    // The last row in table order at the position with offset 2, or null.
    static MaterialMixTable* RebirthRow(GameTableManager& tables, int armorPos);
    // The rebirth material for a rebirth row at owned level a >= 1: 1..10.
    static int RebirthMaterial(int level);
    // The material grade of rebirth material b: whole part of b x 0.5 + 0.999.
    static int RebirthMaterialGrade(int material);
    // The count of rebirth material needed at level a with the grade's drop
    // percentage p: whole part of 10 x ((a - 1) / 10 + 1) x p.
    static int RebirthMaterialCount(int level, float dropPercent);
};

}  // namespace game
