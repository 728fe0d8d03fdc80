#include "activities/TicketMakerWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string TicketMakerWindow::RES_goldtoticket(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "TicketMakerWindow::RES_goldtoticket");
}

}  // namespace game
