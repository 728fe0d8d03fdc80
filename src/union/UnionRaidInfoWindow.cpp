#include "union/UnionRaidInfoWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string UnionRaidInfoWindow::RES_reportreducehp_UnionRaid(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionRaidInfoWindow::RES_reportreducehp_UnionRaid");
}

std::string UnionRaidInfoWindow::RES_getunionraidinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionRaidInfoWindow::RES_getunionraidinfo");
}

std::string UnionRaidInfoWindow::RES_startunionraid(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionRaidInfoWindow::RES_startunionraid");
}

std::string UnionRaidInfoWindow::RES_regunionraidattack(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionRaidInfoWindow::RES_regunionraidattack");
}

std::string UnionRaidInfoWindow::RES_unionraidattackerinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionRaidInfoWindow::RES_unionraidattackerinfo");
}

}  // namespace game
