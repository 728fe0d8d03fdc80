#pragma once
// Placeholder of Clan_ClanMaster_Window until the friends, chat, mail and clans feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "social/FriendData.h"

namespace game {

class Clan_ClanMaster_Window : public engine::Component {
public:
    std::string RES_addclanmember(const std::string& _Result, const std::string& _text);
    std::string RES_removewantclanmember(const std::string& _Result, const std::string& _text);
    std::string RES_removewantclanmemberall(const std::string& _Result, const std::string& _text);
    void AddWantJoinUserInfo(FriendData _Data);
    void UpdateWindow();
};

}  // namespace game
