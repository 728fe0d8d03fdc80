#include "raids/AzitMapWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string AzitMapWindow::RES_getazittableinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AzitMapWindow::RES_getazittableinfo");
}

}  // namespace game
