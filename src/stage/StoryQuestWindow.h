#pragma once
// Placeholder of StoryQuestWindow until the stages and dungeons feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class StoryQuestWindow : public engine::Component {
public:
    std::string RES_getstoryquestreward(const std::string& _Result, const std::string& _text);
};

}  // namespace game
