#include "activities/FarmWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string FarmWindow::RES_getfarminfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "FarmWindow::RES_getfarminfo");
}

std::string FarmWindow::RES_setplant(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "FarmWindow::RES_setplant");
}

std::string FarmWindow::RES_cancelplant(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "FarmWindow::RES_cancelplant");
}

std::string FarmWindow::RES_getcompleteplantreward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "FarmWindow::RES_getcompleteplantreward");
}

void FarmWindow::ClickCancelPlantBtn(FarmSlot* _Slot) {
    PendingFeature::Call(*this, std::string("FarmWindow::ClickCancelPlantBtn(") + (_Slot ? "plot" : "none") + ")");
}

}  // namespace game
