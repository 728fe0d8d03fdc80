#pragma once
// Placeholder of OtherFriendListWindow until the friends, chat, mail and clans feature is built:
// its operations write one debug line and do nothing else.

#include <string>

#include "engine/Component.h"

namespace game {

class OtherFriendListWindow : public engine::Component {
public:
    void UpdateWindow();
};

}  // namespace game
