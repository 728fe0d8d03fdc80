#pragma once
// Placeholder of EnchantOptionWindow until the hero collection and growth feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class EnchantOptionWindow : public engine::Component {
public:
    std::string RES_EnchantOptionChar(const std::string& _Result, const std::string& _text);
    std::string RES_RubyEnchantOptionChar(const std::string& _Result, const std::string& _text);
};

}  // namespace game
