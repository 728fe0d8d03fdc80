#pragma once
// The friend requests other players sent to the player
// (Main::m_OtherFriendManager), in arrival order.  Accepted requests stay in
// the list (the window hides players who are friends); only a
// "removeallfriendrequest" answer empties it.

#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "social/FriendData.h"
#include "social/OtherUserListFetch.h"

namespace game {

class OtherFriendManager : public engine::Component {
public:
    std::vector<FriendData> m_OtherFriendList;

    // Drops the entry with the same user id, then appends the record.
    void AddOtherFriend(FriendData _Data);
    void RemoveOtherFriend(const std::string& _UserID);
    static int ListSort(const FriendData& a, const FriendData& b);

    // Fetches the requests ("otheruserinfo", type RequestFriend) and ends when
    // the answer has been applied; called while a fetch is on its way, it
    // sends nothing and ends when that fetch has ended.
    engine::Task GetOtherFriendServerInfo();
    engine::Task REQ_removeallfriendrequest();
    SendGuard m_SendGuard;  // the intents under way: the drop and the list fetch
    std::string RES_removeallfriendrequest(const std::string& _Result, const std::string& _text);

private:
    OtherUserListFetch m_ListFetch{FriendType::RequestFriend};
};

}  // namespace game
