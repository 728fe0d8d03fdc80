#pragma once
// Placeholder of AzitMapWindow until the raids, azit battles, PvP and logbridge feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class AzitMapWindow : public engine::Component {
public:
    std::string RES_getazittableinfo(const std::string& _Result, const std::string& _text);

    // Set by the login answer; the times are seconds since 1970-01-01 09:00.
    int m_AzitBattleState = 0;
    int m_AzitBattleUniqueIndex = 0;
    int m_NextAzitBattleTime = 0;
    int m_NextAzitBattleEndTime = 0;
};

}  // namespace game
