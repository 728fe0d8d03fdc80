#include "heroes/EnchantOptionWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string EnchantOptionWindow::RES_EnchantOptionChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "EnchantOptionWindow::RES_EnchantOptionChar");
}

std::string EnchantOptionWindow::RES_RubyEnchantOptionChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "EnchantOptionWindow::RES_RubyEnchantOptionChar");
}

}  // namespace game
