#pragma once
// Placeholder of TicketMiningManager until the quests, rewards and side activities feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class TicketMiningManager : public engine::Component {
public:
    std::string RES_GetMiningTicket(const std::string& _Result, const std::string& _text);
};

}  // namespace game
