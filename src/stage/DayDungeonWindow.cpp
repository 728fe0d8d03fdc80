#include "stage/DayDungeonWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string DayDungeonWindow::RES_StartDayDungeon(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "DayDungeonWindow::RES_StartDayDungeon");
}

void DayDungeonWindow::OpenWindow() { PendingFeature::Call(*this, "DayDungeonWindow::OpenWindow"); }

void DayDungeonWindow::CloseWindow() { PendingFeature::Call(*this, "DayDungeonWindow::CloseWindow"); }

}  // namespace game
