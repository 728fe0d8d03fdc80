#pragma once
// Placeholder of AutoWindow until the battle feature is built: it answers the commands routed to
// it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class AutoWindow : public engine::Component {
public:
    std::string RES_ChangeAutoState(const std::string& _Result, const std::string& _text);
};

}  // namespace game
