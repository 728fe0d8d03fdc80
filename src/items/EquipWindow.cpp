#include "items/EquipWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string EquipWindow::RES_MakingItem(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "EquipWindow::RES_MakingItem");
}

std::string EquipWindow::RES_EquipRebirth(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "EquipWindow::RES_EquipRebirth");
}

engine::Task EquipWindow::REQ_EquipRebirth() {
    PendingFeature::Call(*this, "EquipWindow::REQ_EquipRebirth");
    co_return;
}

void EquipWindow::OpenWindow() { PendingFeature::Call(*this, "EquipWindow::OpenWindow"); }

}  // namespace game
