#include "battle/AutoWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string AutoWindow::RES_ChangeAutoState(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AutoWindow::RES_ChangeAutoState");
}

void AutoWindow::LoadServerSetting(const std::string&) {
    PendingFeature::Call(*this, "AutoWindow::LoadServerSetting");
}

}  // namespace game
