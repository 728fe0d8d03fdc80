#include "heroes/CharCardWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string CharCardWindow::RES_setmasterchar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "CharCardWindow::RES_setmasterchar");
}

void CharCardWindow::OpenWindow(std::shared_ptr<CharInvenData>, bool, bool) { PendingFeature::Call(*this, "CharCardWindow::OpenWindow"); }

}  // namespace game
