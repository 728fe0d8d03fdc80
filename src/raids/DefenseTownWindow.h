#pragma once
// Placeholder of DefenseTownWindow until the raids, azit battles, PvP and logbridge feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"

namespace game {

struct RaidBossTable;

class DefenseTownWindow : public engine::Component {
public:
    std::string RES_RaidInfo(const std::string& _Result, const std::string& _text);
    std::string RES_StartRaid(const std::string& _Result, const std::string& _text);
    std::string RES_EndRaid(const std::string& _Result, const std::string& _text);
    void ClickOpenFriendListWindow(RaidBossTable* _RBT);

    // The raid boss chosen for the current raid (not owned); its level is the monster level of a raid.
    RaidBossTable* m_CurRaidBossTable = nullptr;
};

}  // namespace game
