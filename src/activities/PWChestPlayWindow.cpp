#include "activities/PWChestPlayWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string PWChestPlayWindow::RES_TryPasswordChest(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "PWChestPlayWindow::RES_TryPasswordChest");
}

void PWChestPlayWindow::init(int, int, const std::string&) {
    PendingFeature::Call(*this, "PWChestPlayWindow::init");
}

}  // namespace game
