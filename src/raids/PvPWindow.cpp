#include "raids/PvPWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string PvPWindow::RES_getpvpchairlist(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "PvPWindow::RES_getpvpchairlist");
}

std::string PvPWindow::RES_resetpvpattacktime(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "PvPWindow::RES_resetpvpattacktime");
}

engine::Task PvPWindow::REQ_resetpvpattacktime() {
    PendingFeature::Call(*this, "PvPWindow::REQ_resetpvpattacktime");
    co_return;
}

void PvPWindow::OpenWindow() { PendingFeature::Call(*this, "PvPWindow::OpenWindow"); }

}  // namespace game
