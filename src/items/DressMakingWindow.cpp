#include "items/DressMakingWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string DressMakingWindow::RES_changeprincesscostum(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "DressMakingWindow::RES_changeprincesscostum");
}

std::string DressMakingWindow::RES_UpgradePrince(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "DressMakingWindow::RES_UpgradePrince");
}

}  // namespace game
