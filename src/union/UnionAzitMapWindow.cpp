#include "union/UnionAzitMapWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string UnionAzitMapWindow::RES_getunionazittableinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionAzitMapWindow::RES_getunionazittableinfo");
}

}  // namespace game
