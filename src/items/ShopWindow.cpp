#include "items/ShopWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ShopWindow::RES_BuyGold(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ShopWindow::RES_BuyGold");
}

std::string ShopWindow::RES_BuyTicket(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ShopWindow::RES_BuyTicket");
}

std::string ShopWindow::RES_BuySummonStone(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ShopWindow::RES_BuySummonStone");
}

std::string ShopWindow::RES_buymitbox(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ShopWindow::RES_buymitbox");
}

std::string ShopWindow::RES_buypotion(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ShopWindow::RES_buypotion");
}

std::string ShopWindow::RES_getadpopreward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ShopWindow::RES_getadpopreward");
}

std::string ShopWindow::RES_getostreladsreward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ShopWindow::RES_getostreladsreward");
}

void ShopWindow::OpenWindow() { PendingFeature::Call(*this, "ShopWindow::OpenWindow"); }

}  // namespace game
