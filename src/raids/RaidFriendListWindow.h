#pragma once
// Placeholder of RaidFriendListWindow until the raids, azit battles, PvP and logbridge feature is
// built: its operations write one debug line and do nothing else.

#include <string>

#include "engine/Component.h"

namespace game {

class RaidFriendListWindow : public engine::Component {
public:
    void UpdateWindow();
};

}  // namespace game
