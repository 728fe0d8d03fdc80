#include "raids/LogBridgeManager.h"

#include "core/PendingFeature.h"

namespace game {

std::string LogBridgeManager::RES_getlogbridgeenemycharinfo(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "LogBridgeManager::RES_getlogbridgeenemycharinfo");
}

std::string LogBridgeManager::RES_startlogbridge(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "LogBridgeManager::RES_startlogbridge");
}

std::string LogBridgeManager::RES_endlogbridge(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "LogBridgeManager::RES_endlogbridge");
}

}  // namespace game
