#include "items/RefiningWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string RefiningWindow::RES_Refining(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "RefiningWindow::RES_Refining");
}

}  // namespace game
