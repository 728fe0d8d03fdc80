#include "items/MaterialItemManager.h"

#include "core/PendingFeature.h"

namespace game {

void MaterialItemManager::LoadMaterialItemStateString(const std::string&) {
    PendingFeature::Call(*this, "MaterialItemManager::LoadMaterialItemStateString");
}

}  // namespace game
