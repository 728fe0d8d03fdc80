#pragma once
// Placeholder of UnionRaidMapWindow until the unions feature is built: it answers the commands
// routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class UnionRaidMapWindow : public engine::Component {
public:
    std::string RES_getunionraidtableinfo(const std::string& _Result, const std::string& _text);
};

}  // namespace game
