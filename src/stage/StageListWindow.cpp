#include "stage/StageListWindow.h"

#include "core/PendingFeature.h"
#include "data/StageRows.h"

namespace game {

std::string StageListWindow::RES_getstageclearruby(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "StageListWindow::RES_getstageclearruby");
}

void StageListWindow::ClickEnterStage(StageStateTable* _SST) {
    PendingFeature::Call(*this, "StageListWindow::ClickEnterStage(" + (_SST ? std::to_string(_SST->m_Floor) : std::string("none")) + ")");
}

}  // namespace game
