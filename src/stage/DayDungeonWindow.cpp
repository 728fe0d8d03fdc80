#include "stage/DayDungeonWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string DayDungeonWindow::RES_StartDayDungeon(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "DayDungeonWindow::RES_StartDayDungeon");
}

}  // namespace game
