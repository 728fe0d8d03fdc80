#include "heroes/SellCharWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string SellCharWindow::RES_SellChar(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SellCharWindow::RES_SellChar");
}

}  // namespace game
