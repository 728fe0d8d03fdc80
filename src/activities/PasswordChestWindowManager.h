#pragma once
// Placeholder of PasswordChestWindowManager until the quests, rewards and side activities feature
// is built: it answers the commands routed to it, each handler writing one debug line and
// reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class PasswordChestWindowManager : public engine::Component {
public:
    std::string RES_StartPasswordChest(const std::string& _Result, const std::string& _text);
};

}  // namespace game
