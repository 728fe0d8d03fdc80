#pragma once
// What a tap on a hero slot does: the click mode of every hero list slot and
// of the party cards (LobbyCharSlot).  The lobby gives its cards Lobby, the
// inn its party cards SelectedCharSlot.  Any value outside 0..16 behaves like
// OtherUserMasterChar.

namespace game {

enum class InnCharListSlotOpenType : int {
    SelectedCharSlot = 0,
    Inven = 1,
    Collection = 2,
    Lobby = 3,
    EnchantResourceList = 4,
    EnchantResource = 5,
    UpGradeResourceList = 6,
    UpgradeResource = 7,
    OtherUserMasterChar = 8,
    SellHero = 9,
    SellHeroList = 10,
    EnchantOptionResourcesList = 11,
    EnchantOptionResources = 12,
    DefaultGradeUpList = 13,
    DefaultGradeUpresources = 14,
    EnchantEquipCharResourcesList = 15,
    EnchantEquipCharResources = 16,
};

}  // namespace game
