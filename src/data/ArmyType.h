#pragma once
// The class of a hero or monster row (CharTable::m_ArmyType).

namespace game {

enum class ArmyType : int {
    Knight = 0,
    Archer = 1,
    Magician = 2,
    Healer = 3,
    Prince = 4,
};

}  // namespace game
