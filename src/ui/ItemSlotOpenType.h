#pragma once
// What an ItemSlot shows beside the item: nothing, the owned count against
// the needed one, the gained count, the owned count, or the name only.

namespace game {

enum class ItemSlotOpenType : int {
    StageList = 0,       // a stage's drop: no count
    MakingPopUp = 1,     // a recipe's need: owned / needed, red when short
    StageResult = 2,     // a result's gain: the count, a grey icon for none
    ShowCurCntOnly = 3,  // the owned count
    ShowNameOnly = 4,    // no count
};

}  // namespace game
