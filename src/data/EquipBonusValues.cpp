/*
 * Asks the battle manager for a slot's bonus on the first read and returns the kept answer
 * afterwards.
 */
#include "data/EquipBonusValues.h"

#include "battle/BattleManager.h"
#include "core/Main.h"
#include "data/HeroRows.h"

namespace game {

// The record is held by reference and must outlive this object.
EquipBonusValues::EquipBonusValues(const CharInvenData& record, bool isAlly, int group)
    : m_record(record), m_isAlly(isAlly), m_Group(group), m_ArmyType(record.pCHT ? record.pCHT->m_ArmyType : -1) {}

int EquipBonusValues::operator[](int slot) {
    std::optional<int>& value = m_values[slot];
    if (!value) {
        const int option = m_record.m_BuffValue[slot];
        value = Main::m_BattleManager
                    ? Main::m_BattleManager->GetEquipBonusValue(m_ArmyType, m_isAlly, m_Group, option, slot, true)
                    : option;
    }
    return *value;
}

}  // namespace game
