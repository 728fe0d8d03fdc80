#include "raids/LogbridgeSimpleRankingWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string LogbridgeSimpleRankingWindow::RES_logbridgeranking(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "LogbridgeSimpleRankingWindow::RES_logbridgeranking");
}

}  // namespace game
