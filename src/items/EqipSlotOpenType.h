#pragma once
// The mode of an equipment view: only a slot of the slot window reacts to a tap.

namespace game {

enum class EqipSlotOpenType : int {
    EquipSlot = 0,
    EquipExplain = 1,
    EquipUpgradeWindow = 2,
    EquipMakeCommonRewardWindow = 3,
    EquipAlbum = 4,
};

}  // namespace game
