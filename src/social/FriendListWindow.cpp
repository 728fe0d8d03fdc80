#include "social/FriendListWindow.h"

#include "core/PendingFeature.h"

namespace game {

void FriendListWindow::UpdateWindow() {
    PendingFeature::Call(*this, "FriendListWindow::UpdateWindow");
}

}  // namespace game
