#pragma once
// Placeholder of SellMaterialWindow until the equipment, runes, materials and shop feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class SellMaterialWindow : public engine::Component {
public:
    std::string RES_SellMaterial(const std::string& _Result, const std::string& _text);

    // The material sell base price: 10 until the login answer sets it.
    int m_ServerSellBasePrice = 10;
};

}  // namespace game
