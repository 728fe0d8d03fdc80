#pragma once
// Placeholder of EventCodeWindow until the quests, rewards and side activities feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class EventCodeWindow : public engine::Component {
public:
    std::string RES_geteventruby(const std::string& _Result, const std::string& _text);
};

}  // namespace game
