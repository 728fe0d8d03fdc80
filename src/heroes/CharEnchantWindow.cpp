#include "heroes/CharEnchantWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string CharEnchantWindow::RES_EnchantChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "CharEnchantWindow::RES_EnchantChar");
}

}  // namespace game
