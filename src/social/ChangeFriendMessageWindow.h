#pragma once
// Placeholder of ChangeFriendMessageWindow until the friends, chat, mail and clans feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class ChangeFriendMessageWindow : public engine::Component {
public:
    std::string RES_changefriendmessage(const std::string& _Result, const std::string& _text);
};

}  // namespace game
