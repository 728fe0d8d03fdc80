#include "union/UnionAzitInfoWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string UnionAzitInfoWindow::RES_reportreducehp_UnionAzit(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionAzitInfoWindow::RES_reportreducehp_UnionAzit");
}

std::string UnionAzitInfoWindow::RES_getunionazitinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionAzitInfoWindow::RES_getunionazitinfo");
}

std::string UnionAzitInfoWindow::RES_startunionazit(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionAzitInfoWindow::RES_startunionazit");
}

std::string UnionAzitInfoWindow::RES_regunionazitattack(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionAzitInfoWindow::RES_regunionazitattack");
}

std::string UnionAzitInfoWindow::RES_unionazitattackerinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "UnionAzitInfoWindow::RES_unionazitattackerinfo");
}

}  // namespace game
