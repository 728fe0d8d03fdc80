#include "raids/RandomRaidInfoWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string RandomRaidInfoWindow::RES_reportreducehp_RandomRaid(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RandomRaidInfoWindow::RES_reportreducehp_RandomRaid");
}

std::string RandomRaidInfoWindow::RES_getrandomraidinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RandomRaidInfoWindow::RES_getrandomraidinfo");
}

std::string RandomRaidInfoWindow::RES_startrandomraid(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RandomRaidInfoWindow::RES_startrandomraid");
}

std::string RandomRaidInfoWindow::RES_regrandomraidattack(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RandomRaidInfoWindow::RES_regrandomraidattack");
}

std::string RandomRaidInfoWindow::RES_randomraidattackerinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RandomRaidInfoWindow::RES_randomraidattackerinfo");
}

}  // namespace game
