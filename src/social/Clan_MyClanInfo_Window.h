#pragma once
// Placeholder of Clan_MyClanInfo_Window until the friends, chat, mail and clans feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class Clan_MyClanInfo_Window : public engine::Component {
public:
    std::string RES_myclaninfo(const std::string& _Result, const std::string& _text);
    std::string RES_leaveclan(const std::string& _Result, const std::string& _text);
    std::string RES_getclanreward(const std::string& _Result, const std::string& _text);
    std::string RES_clangibu(const std::string& _Result, const std::string& _text);
    engine::Task REQ_leaveclan();

    // Whether a clan daily reward waits; set by the login answer.
    int m_isExistClanReward = 0;
};

}  // namespace game
