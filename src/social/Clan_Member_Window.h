#pragma once
// Placeholder of Clan_Member_Window until the friends, chat, mail and clans feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"
#include "social/FriendData.h"

namespace game {

class Clan_Member_Window : public engine::Component {
public:
    std::string RES_removeclanmember(const std::string& _Result, const std::string& _text);
    engine::Task REQ_removeclanmember(std::string _MemberID);
    void AddMemberInfo(FriendData _Data);
    void UpdateWindow();
};

}  // namespace game
