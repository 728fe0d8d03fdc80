#pragma once
// What the default game keeps of a player's battles: the auto-play setting
// string ("changeautostate", login item 55).

#include <string>

namespace devserver {

struct DevBattleState {
    std::string autoState;  // empty until the player first saves
};

}  // namespace devserver
