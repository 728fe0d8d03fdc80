#include "social/OtherFriendListWindow.h"

#include "core/PendingFeature.h"

namespace game {

void OtherFriendListWindow::UpdateWindow() {
    PendingFeature::Call(*this, "OtherFriendListWindow::UpdateWindow");
}

}  // namespace game
