#include "activities/QuestWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string QuestWindow::RES_GetQuest(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "QuestWindow::RES_GetQuest");
}

std::string QuestWindow::RES_GetMailBoxReward(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "QuestWindow::RES_GetMailBoxReward");
}

void QuestWindow::LoadQuestStateString(const std::string&) {
    PendingFeature::Call(*this, "QuestWindow::LoadQuestStateString");
}

}  // namespace game
