#include "items/SellMaterialWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string SellMaterialWindow::RES_SellMaterial(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SellMaterialWindow::RES_SellMaterial");
}

}  // namespace game
