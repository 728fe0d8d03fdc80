#include "social/ChangeFriendMessageWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string ChangeFriendMessageWindow::RES_changefriendmessage(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "ChangeFriendMessageWindow::RES_changefriendmessage");
}

}  // namespace game
