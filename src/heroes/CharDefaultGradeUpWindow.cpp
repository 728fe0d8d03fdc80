#include "heroes/CharDefaultGradeUpWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string CharDefaultGradeUpWindow::RES_chardefaultgradeup(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "CharDefaultGradeUpWindow::RES_chardefaultgradeup");
}

}  // namespace game
