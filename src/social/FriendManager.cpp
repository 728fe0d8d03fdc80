#include "social/FriendManager.h"

#include "core/PendingFeature.h"

namespace game {

std::string FriendManager::RES_AddFriend(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "FriendManager::RES_AddFriend");
}

std::string FriendManager::RES_RequestFriend(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "FriendManager::RES_RequestFriend");
}

std::string FriendManager::RES_RemoveFriend(const std::string&, const std::string&) {
    return PendingFeature::Answer(*this, "FriendManager::RES_RemoveFriend");
}

engine::Task FriendManager::REQ_RemoveFriend(std::string _FriendID) {
    PendingFeature::Call(*this, "FriendManager::REQ_RemoveFriend(" + _FriendID + ")");
    co_return;
}

void FriendManager::AddFriend(FriendData _Data) {
    PendingFeature::Call(*this, "FriendManager::AddFriend(" + _Data.m_UserID + ")");
}

}  // namespace game
