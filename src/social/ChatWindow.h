#pragma once
// Placeholder of ChatWindow until the friends, chat, mail and clans feature is built: it answers
// the commands routed to it, each handler writing one debug line and reporting failure ("0"). Its
// other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class ChatWindow : public engine::Component {
public:
    std::string RES_banchat(const std::string& _Result, const std::string& _text);
    engine::Task REQ_banchat(std::string _BanUserID);
};

}  // namespace game
