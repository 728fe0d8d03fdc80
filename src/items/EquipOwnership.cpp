/*
 * Reads and writes owned levels in the crafting table and works out what a rebirth costs from
 * them. StoreOwnedLevels fills an owner column from text, OwnedLevel reads the player's column,
 * and the rebirth helpers turn such a level into a material, its grade and its count.
 */
#include "items/EquipOwnership.h"

#include <cmath>

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/CellParsers.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace game {

bool EquipOwnership::StoreOwnedLevels(GameTableManager& tables, int column, std::string_view text) {
    if (text.empty()) return true;
    if (column < 0 || column >= MaterialMixTable::kOwnerSlots) return false;
    const auto entries = text::SplitViews(text, ',');
    auto& rows = tables.m_MIX;
    // Surplus entries still count as a match. For three rows, "3,x,5" stores 3 and 5, leaves the
    // middle row as it was and returns false, so false does not mean that nothing was stored.
    bool matched = entries.size() >= rows.size();
    for (std::size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
        if (!rows[i]) continue;
        int level = 0;
        if (text::TryParse(entries[i], level)) {
            rows[i]->m_isHave[static_cast<std::size_t>(column)] = level;
        } else {
            matched = false;
        }
    }
    return matched;
}

void EquipOwnership::ApplyPlayer(const std::string& text) {
    if (Main::m_GameTableManager) StoreOwnedLevels(*Main::m_GameTableManager, 0, text);
    if (Main::m_BattleManager) Main::m_BattleManager->SetArtifactState(true, 0, text);
}

int EquipOwnership::OwnedLevel(const MaterialMixTable& row) { return row.m_isHave[0]; }

int EquipOwnership::RebirthCount(const MaterialMixTable* top) {
    if (top == nullptr) return 0;
    const int count = OwnedLevel(*top) - 1;
    return count < 0 ? 0 : count;
}

MaterialMixTable* EquipOwnership::RebirthRow(GameTableManager& tables, int armorPos) {
    MaterialMixTable* last = nullptr;
    for (auto& row : tables.m_MIX)
        if (row && row->m_Armor_Pos == armorPos && row->m_Armor_Pos_Offset == kRebirthOffset) last = &*row;
    return last;
}

// Cycles through the materials: level 1 gives 1, level 10 gives 10 and level 11 gives 1 again.
int EquipOwnership::RebirthMaterial(int level) { return ((level - 1) % 10) + 1; }

int EquipOwnership::RebirthMaterialGrade(int material) {
    // Two materials share a grade: 1 gives 1.499 and 2 gives 1.999, both grade 1, while 3 gives
    // 2.499, grade 2.
    return static_cast<int>(std::floor(static_cast<float>(material) * 0.5f + 0.999f));
}

int EquipOwnership::RebirthMaterialCount(int level, float dropPercent) {
    // Grows by one every ten levels: 1 for levels 1 to 10, then 2 from level 11.
    const float tens = std::floor(static_cast<float>(level - 1) / 10.0f) + 1.0f;
    return CellParsers::TruncateToInt(10.0f * tens * dropPercent);
}

}  // namespace game
