#include "activities/KriptoniteMiningManager.h"

#include "core/PendingFeature.h"

namespace game {

std::string KriptoniteMiningManager::RES_GetMiningKriptonite(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "KriptoniteMiningManager::RES_GetMiningKriptonite");
}

}  // namespace game
