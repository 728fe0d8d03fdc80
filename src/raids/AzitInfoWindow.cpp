#include "raids/AzitInfoWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string AzitInfoWindow::RES_getazitinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AzitInfoWindow::RES_getazitinfo");
}

std::string AzitInfoWindow::RES_startazit(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AzitInfoWindow::RES_startazit");
}

std::string AzitInfoWindow::RES_regazitattack(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AzitInfoWindow::RES_regazitattack");
}

std::string AzitInfoWindow::RES_reportreducehp(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AzitInfoWindow::RES_reportreducehp");
}

std::string AzitInfoWindow::RES_azitattackerinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "AzitInfoWindow::RES_azitattackerinfo");
}

}  // namespace game
