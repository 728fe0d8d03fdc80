#include "stage/DayDungeonResultWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string DayDungeonResultWindow::RES_DayDungeonClear(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "DayDungeonResultWindow::RES_DayDungeonClear");
}

}  // namespace game
