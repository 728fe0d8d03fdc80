#include "activities/DayRawardWindow.h"

#include "core/PendingFeature.h"

namespace game {

void DayRawardWindow::OpenWindow(int) { PendingFeature::Call(*this, "DayRawardWindow::OpenWindow"); }

}  // namespace game
