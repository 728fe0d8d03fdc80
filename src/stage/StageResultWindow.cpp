#include "stage/StageResultWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string StageResultWindow::RES_StageClear(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "StageResultWindow::RES_StageClear");
}

}  // namespace game
