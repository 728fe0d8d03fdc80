#include "activities/ScoreWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ScoreWindow::RES_Score(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ScoreWindow::RES_Score");
}

}  // namespace game
