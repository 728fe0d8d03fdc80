#pragma once
// Placeholder of Union_CreateUnion_Window until the unions feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class Union_CreateUnion_Window : public engine::Component {
public:
    std::string RES_createunion(const std::string& _Result, const std::string& _text);
};

}  // namespace game
