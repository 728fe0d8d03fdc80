#include "activities/PasswordChestWindowManager.h"

#include "core/PendingFeature.h"

namespace game {

std::string PasswordChestWindowManager::RES_StartPasswordChest(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "PasswordChestWindowManager::RES_StartPasswordChest");
}

}  // namespace game
