#include "heroes/CharUpGradeWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string CharUpGradeWindow::RES_UpGradeChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "CharUpGradeWindow::RES_UpGradeChar");
}

std::string CharUpGradeWindow::RES_RubyUpGradeChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "CharUpGradeWindow::RES_RubyUpGradeChar");
}

}  // namespace game
