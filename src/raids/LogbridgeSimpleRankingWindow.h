#pragma once
// Placeholder of LogbridgeSimpleRankingWindow until the raids, azit battles, PvP and logbridge
// feature is built: it answers the commands routed to it, each handler writing one debug line and
// reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class LogbridgeSimpleRankingWindow : public engine::Component {
public:
    std::string RES_logbridgeranking(const std::string& _Result, const std::string& _text);
};

}  // namespace game
