/*
 * Holds the incoming friend requests and the server calls that fetch or delete them. Edits to the
 * list go through FriendListById, keyed by user id, and both server calls share m_SendGuard. The
 * window reads m_OtherFriendList directly.
 */
#include "social/OtherFriendManager.h"

#include <algorithm>

#include "core/FriendType.h"
#include "core/Main.h"
#include "core/PHPServerLayer.h"
#include "core/SendGuard.h"
#include "social/FriendManager.h"
#include "social/OtherFriendListWindow.h"
#include "social/SocialRequest.h"
#include "social/FriendListById.h"

namespace game {

void OtherFriendManager::AddOtherFriend(FriendData _Data) {
    FriendListById::Replace(m_OtherFriendList, std::move(_Data));
}

void OtherFriendManager::RemoveOtherFriend(const std::string& _UserID) {
    FriendListById::Remove(m_OtherFriendList, _UserID);
}

// Requests sort by the same rule as the friend list, so a change there applies here too.
int OtherFriendManager::ListSort(const FriendData& a, const FriendData& b) { return FriendManager::ListSort(a, b); }

engine::Task OtherFriendManager::GetOtherFriendServerInfo() {
    return m_ListFetch.Run(m_SendGuard);
}

engine::Task OtherFriendManager::REQ_removeallfriendrequest() {
    return m_SendGuard.Guard(SendGuard::Intent("removeallfriendrequest"), SocialRequest::Send("removeallfriendrequest"));
}

std::string OtherFriendManager::RES_removeallfriendrequest(const std::string& _Result, const std::string&) {
    if (_Result == "0") {
        SocialRequest::PlainBox("");
    } else if (_Result == "1") {
        // The local list is emptied without a new fetch, and before the redraw, because
        // UpdateWindow reads it. On "0" the list stays as it is.
        m_OtherFriendList.clear();
        if (Main::m_OtherFriendListWindow != nullptr) Main::m_OtherFriendListWindow->UpdateWindow();
    }
    return _Result;
}

}  // namespace game
