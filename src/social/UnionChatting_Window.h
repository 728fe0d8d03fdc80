#pragma once
// Placeholder of UnionChatting_Window until the friends, chat, mail and clans feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class UnionChatting_Window : public engine::Component {
public:
    std::string RES_addunionchat(const std::string& _Result, const std::string& _text);
    std::string RES_getunionchat(const std::string& _Result, const std::string& _text);
};

}  // namespace game
