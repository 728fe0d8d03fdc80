#include "stage/StoryQuestWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string StoryQuestWindow::RES_getstoryquestreward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "StoryQuestWindow::RES_getstoryquestreward");
}

}  // namespace game
