#include "raids/PVPManager.h"

#include "core/PendingFeature.h"

namespace game {

std::string PVPManager::RES_StartPVP(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "PVPManager::RES_StartPVP");
}

std::string PVPManager::RES_EndPVP(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "PVPManager::RES_EndPVP");
}

}  // namespace game
