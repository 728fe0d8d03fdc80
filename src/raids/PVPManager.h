#pragma once
// Placeholder of PVPManager until the raids, azit battles, PvP and logbridge feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class PVPManager : public engine::Component {
public:
    std::string RES_StartPVP(const std::string& _Result, const std::string& _text);
    std::string RES_EndPVP(const std::string& _Result, const std::string& _text);
};

}  // namespace game
