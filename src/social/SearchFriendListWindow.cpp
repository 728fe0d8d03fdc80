#include "social/SearchFriendListWindow.h"

#include "core/PendingFeature.h"

namespace game {

std::string SearchFriendListWindow::RES_getrecommandfriendlist(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SearchFriendListWindow::RES_getrecommandfriendlist");
}

std::string SearchFriendListWindow::RES_SearchFriend(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "SearchFriendListWindow::RES_SearchFriend");
}

}  // namespace game
