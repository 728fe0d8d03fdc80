#pragma once
// Placeholder of StageResultWindow until the stages and dungeons feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class StageResultWindow : public engine::Component {
public:
    std::string RES_StageClear(const std::string& _Result, const std::string& _text);
};

}  // namespace game
