#pragma once
// Placeholder of Union_MyUnionInfo_Window until the unions feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0"). Its
// other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class Union_MyUnionInfo_Window : public engine::Component {
public:
    std::string RES_myunioninfo(const std::string& _Result, const std::string& _text);
    std::string RES_leaveunion(const std::string& _Result, const std::string& _text);
    std::string RES_getunionreward(const std::string& _Result, const std::string& _text);
    std::string RES_uniongibu(const std::string& _Result, const std::string& _text);
    engine::Task REQ_leaveunion();
    // The request "myunioninfo" with the union index of the player's clan (-1 without a player).
    engine::Task REQ_myunioninfo();
};

}  // namespace game
