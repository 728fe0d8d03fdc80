#pragma once
// Placeholder of FriendManager until the friends, chat, mail and clans feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "social/FriendData.h"

namespace game {

class FriendManager : public engine::Component {
public:
    std::string RES_AddFriend(const std::string& _Result, const std::string& _text);
    std::string RES_RequestFriend(const std::string& _Result, const std::string& _text);
    std::string RES_RemoveFriend(const std::string& _Result, const std::string& _text);
    engine::Task REQ_RemoveFriend(std::string _FriendID);
    void AddFriend(FriendData _Data);

    // The friend capacity; set by the login answer.
    int m_ServerFriendMaxCnt = 0;
};

}  // namespace game
