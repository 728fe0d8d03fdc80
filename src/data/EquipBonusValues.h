#pragma once
// The option values of one hero record with the rebirth counts of its battle
// group's top equipment added (BattleManager::GetEquipBonusValue with
// enchantment), asked once per option slot and kept for one stat computation:
// the option grade, the current stats and the battle point all read them, and
// each ask walks the crafting table.

#include <array>
#include <optional>

#include "data/CharInvenData.h"

namespace game {

class EquipBonusValues {
public:
    EquipBonusValues(const CharInvenData& record, bool isAlly, int group);

    // The bonus value of an option slot (0..3).
    int operator[](int slot);
    bool isFor(bool isAlly, int group) const { return m_isAlly == isAlly && m_Group == group; }

private:
    const CharInvenData& m_record;
    bool m_isAlly;
    int m_Group;
    int m_ArmyType;
    std::array<std::optional<int>, CharInvenData::kOptionSlots> m_values;
};

}  // namespace game
