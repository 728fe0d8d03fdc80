#include "raids/DefenseTownWindow.h"

#include "core/PendingFeature.h"
#include "data/SiteRows.h"

namespace game {

std::string DefenseTownWindow::RES_RaidInfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "DefenseTownWindow::RES_RaidInfo");
}

std::string DefenseTownWindow::RES_StartRaid(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "DefenseTownWindow::RES_StartRaid");
}

std::string DefenseTownWindow::RES_EndRaid(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "DefenseTownWindow::RES_EndRaid");
}

void DefenseTownWindow::ClickOpenFriendListWindow(RaidBossTable* _RBT) {
    const std::string row = _RBT ? std::to_string(_RBT->m_Index) : std::string("none");
    PendingFeature::Call(*this, "DefenseTownWindow::ClickOpenFriendListWindow(" + row + ")");
}

}  // namespace game
