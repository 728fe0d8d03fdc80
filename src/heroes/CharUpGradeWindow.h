#pragma once
// Placeholder of CharUpGradeWindow until the hero collection and growth feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class CharUpGradeWindow : public engine::Component {
public:
    std::string RES_UpGradeChar(const std::string& _Result, const std::string& _text);
    std::string RES_RubyUpGradeChar(const std::string& _Result, const std::string& _text);
};

}  // namespace game
