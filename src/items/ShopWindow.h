#pragma once
// Placeholder of ShopWindow until the equipment, runes, materials and shop feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class ShopWindow : public engine::Component {
public:
    std::string RES_BuyGold(const std::string& _Result, const std::string& _text);
    std::string RES_BuyTicket(const std::string& _Result, const std::string& _text);
    std::string RES_BuySummonStone(const std::string& _Result, const std::string& _text);
    std::string RES_buymitbox(const std::string& _Result, const std::string& _text);
    std::string RES_buypotion(const std::string& _Result, const std::string& _text);
    std::string RES_getadpopreward(const std::string& _Result, const std::string& _text);
    std::string RES_getostreladsreward(const std::string& _Result, const std::string& _text);

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
};

}  // namespace game
