#include "stage/StoryQuestLobbyWindow.h"

#include "core/PendingFeature.h"

namespace game {

void StoryQuestLobbyWindow::UpdateWindow() { PendingFeature::Call(*this, "StoryQuestLobbyWindow::UpdateWindow"); }

}  // namespace game
