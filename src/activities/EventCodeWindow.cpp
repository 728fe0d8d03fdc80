#include "activities/EventCodeWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string EventCodeWindow::RES_geteventruby(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "EventCodeWindow::RES_geteventruby");
}

}  // namespace game
