#include "raids/RaidFriendListWindow.h"

#include "core/PendingFeature.h"

namespace game {

void RaidFriendListWindow::UpdateWindow() {
    PendingFeature::Call(*this, "RaidFriendListWindow::UpdateWindow");
}

}  // namespace game
