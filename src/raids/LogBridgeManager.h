#pragma once
// Placeholder of LogBridgeManager until the raids, azit battles, PvP and logbridge feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class LogBridgeManager : public engine::Component {
public:
    std::string RES_getlogbridgeenemycharinfo(const std::string& _Result, const std::string& _text);
    std::string RES_startlogbridge(const std::string& _Result, const std::string& _text);
    std::string RES_endlogbridge(const std::string& _Result, const std::string& _text);
};

}  // namespace game
