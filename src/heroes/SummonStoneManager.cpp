#include "heroes/SummonStoneManager.h"

#include "core/PendingFeature.h"

namespace game {

void SummonStoneManager::LoadStatString(const std::string&) {
    PendingFeature::Call(*this, "SummonStoneManager::LoadStatString");
}

}  // namespace game
