#include "stage/StageListWindow.h"

#include "core/PendingFeature.h"
#include "data/StageRows.h"

namespace game {

std::string StageListWindow::RES_getstageclearruby(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "StageListWindow::RES_getstageclearruby");
}

void StageListWindow::ClickEnterStage(StageStateTable* _SST) {
    const std::string row = _SST ? std::to_string(_SST->m_Floor) : std::string("none");
    PendingFeature::Call(*this, "StageListWindow::ClickEnterStage(" + row + ")");
}

void StageListWindow::CloseWindow() { PendingFeature::Call(*this, "StageListWindow::CloseWindow"); }

}  // namespace game
