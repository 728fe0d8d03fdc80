#pragma once
// The player's friend list (registered as Main::m_FriendManager): fetches it,
// sends friend requests, accepts incoming ones, removes friends and formats the
// last-connect text of every row that shows one.  The list lives for the whole
// run; a fetch replaces entries by user id and appends, only a "removefriend"
// answer removes an entry.

#include <cstdint>
#include <string>
#include <vector>

#include "core/SendGuard.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "social/FriendData.h"
#include "social/OtherUserListFetch.h"

namespace game {

class FriendManager : public engine::Component {
public:
    std::vector<FriendData> m_FriendList;
    // The friend limit shown beside the count; set by the login answer.
    int m_ServerFriendMaxCnt = 1;

    // Drops the entry with the same user id, then appends the record.
    void AddFriend(FriendData _Data);
    void RemoveFriend(const std::string& _UserID);
    bool isFriend(const std::string& _UserID) const;
    // Higher experience first: 1 when a's is lower, -1 when higher, 0 when equal.
    static int ListSort(const FriendData& a, const FriendData& b);

    // Fetches the whole friend list ("otheruserinfo", type Friend) and ends
    // when its answer has been applied; called while a fetch is on its way, it
    // sends nothing and ends when that fetch has ended.
    engine::Task GetFriendServerInfo();
    // "방금전", "{0}분전", "{0}시전" or "{0}일전" since the given server time.
    static std::string GetLastConnectTimeString(std::int32_t _LastConnectTime);

    engine::Task REQ_RequestFriend(std::string _FriendID);
    engine::Task REQ_AddFriend(std::string _FriendID);
    engine::Task REQ_RemoveFriend(std::string _FriendID);
    // The intents under way: a friend command with the player it acts on, and the list fetch.
    SendGuard m_SendGuard;
    std::string RES_RequestFriend(const std::string& _Result, const std::string& _text);
    std::string RES_AddFriend(const std::string& _Result, const std::string& _text);
    std::string RES_RemoveFriend(const std::string& _Result, const std::string& _text);

private:
    // A friend command acting on one player ("FriendID").
    engine::Task SendFriendCommand(const char* command, std::string friendId);

    OtherUserListFetch m_ListFetch{FriendType::Friend};
};

}  // namespace game
