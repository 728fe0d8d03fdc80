#include "items/SellSummonStoneWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string SellSummonStoneWindow::RES_SellSummonStone(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SellSummonStoneWindow::RES_SellSummonStone");
}

}  // namespace game
