#include "items/UsePotionWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string UsePotionWindow::RES_UsePotion(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UsePotionWindow::RES_UsePotion");
}

std::string UsePotionWindow::RES_GetPotionState(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UsePotionWindow::RES_GetPotionState");
}

void UsePotionWindow::SetServerBuffTimeData(const std::string&) {
    PendingFeature::Call(*this, "UsePotionWindow::SetServerBuffTimeData");
}

void UsePotionWindow::OpenBuffWindow() { PendingFeature::Call(*this, "UsePotionWindow::OpenBuffWindow"); }

}  // namespace game
