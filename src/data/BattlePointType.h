#pragma once
// The variant of the battle point that CharacterManager::GetBattlePoint computes.

namespace game {

enum class BattlePointType {
    Cur = 0,       // current stats: defaults plus the player group's buffs, options, stat points, runes
    Default = 1,   // default stats, attack-speed factor 1
    MaxLevel = 2,  // current stats as they would be at the maximum level
};

}  // namespace game
