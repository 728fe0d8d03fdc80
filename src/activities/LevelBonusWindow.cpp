#include "activities/LevelBonusWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string LevelBonusWindow::RES_GetLevelBonus(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "LevelBonusWindow::RES_GetLevelBonus");
}

void LevelBonusWindow::GetLevelBonusStateString(const std::string&) {
    PendingFeature::Call(*this, "LevelBonusWindow::GetLevelBonusStateString");
}

}  // namespace game
