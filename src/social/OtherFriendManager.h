#pragma once
// Placeholder of OtherFriendManager until the friends, chat, mail and clans feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "social/FriendData.h"

namespace game {

class OtherFriendManager : public engine::Component {
public:
    std::string RES_removeallfriendrequest(const std::string& _Result, const std::string& _text);
    void AddOtherFriend(FriendData _Data);
};

}  // namespace game
