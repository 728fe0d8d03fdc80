#include "activities/TicketMiningManager.h"

#include "core/PendingFeature.h"

namespace game {

std::string TicketMiningManager::RES_GetMiningTicket(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "TicketMiningManager::RES_GetMiningTicket");
}

void TicketMiningManager::SetServerRewardCntString(const std::string&) {
    PendingFeature::Call(*this, "TicketMiningManager::SetServerRewardCntString");
}

}  // namespace game
