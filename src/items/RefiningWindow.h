#pragma once
// Placeholder of RefiningWindow until the equipment, runes, materials and shop feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class RefiningWindow : public engine::Component {
public:
    std::string RES_Refining(const std::string& _Result, const std::string& _text);

    // The refining price; set by the login answer.
    int m_ServerRefinePrice = 0;
};

}  // namespace game
