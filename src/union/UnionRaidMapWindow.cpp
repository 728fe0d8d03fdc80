#include "union/UnionRaidMapWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string UnionRaidMapWindow::RES_getunionraidtableinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionRaidMapWindow::RES_getunionraidtableinfo");
}

}  // namespace game
