#pragma once
// Placeholder of EquipEnchantWindow until the hero collection and growth feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class EquipEnchantWindow : public engine::Component {
public:
    std::string RES_EquipEnchantChar(const std::string& _Result, const std::string& _text);
    std::string RES_RubyEquipEnchantChar(const std::string& _Result, const std::string& _text);
};

}  // namespace game
