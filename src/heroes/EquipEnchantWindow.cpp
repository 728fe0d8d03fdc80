#include "heroes/EquipEnchantWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string EquipEnchantWindow::RES_EquipEnchantChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "EquipEnchantWindow::RES_EquipEnchantChar");
}

std::string EquipEnchantWindow::RES_RubyEquipEnchantChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "EquipEnchantWindow::RES_RubyEquipEnchantChar");
}

}  // namespace game
