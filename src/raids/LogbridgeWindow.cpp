#include "raids/LogbridgeWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string LogbridgeWindow::RES_resetlogbridgeattackcnt(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "LogbridgeWindow::RES_resetlogbridgeattackcnt");
}

std::string LogbridgeWindow::RES_getlogbridgeinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "LogbridgeWindow::RES_getlogbridgeinfo");
}

std::string LogbridgeWindow::RES_getlogbridgereward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "LogbridgeWindow::RES_getlogbridgereward");
}

engine::Task LogbridgeWindow::REQ_resetlogbridgeattackcnt() {
    PendingFeature::Call(*this, "LogbridgeWindow::REQ_resetlogbridgeattackcnt");
    co_return;
}

void LogbridgeWindow::OpenWindow() { PendingFeature::Call(*this, "LogbridgeWindow::OpenWindow"); }

}  // namespace game
