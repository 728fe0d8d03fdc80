#include "social/OtherFriendManager.h"

#include "core/PendingFeature.h"

namespace game {

std::string OtherFriendManager::RES_removeallfriendrequest(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "OtherFriendManager::RES_removeallfriendrequest");
}

void OtherFriendManager::AddOtherFriend(FriendData _Data) {
    PendingFeature::Call(*this, "OtherFriendManager::AddOtherFriend(" + _Data.m_UserID + ")");
}

}  // namespace game
