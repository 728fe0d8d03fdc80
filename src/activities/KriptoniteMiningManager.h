#pragma once
// Placeholder of KriptoniteMiningManager until the quests, rewards and side activities feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"

namespace game {

class KriptoniteMiningManager : public engine::Component {
public:
    std::string RES_GetMiningKriptonite(const std::string& _Result, const std::string& _text);

    // Set by the login answer.
    int m_KriptoniteMiningLevel = 0;
    int m_DefaultMiningTimeMin = 0;
    double m_MiningTime = 0;              // seconds
    engine::LocalDateTime m_LastCheckTime;  // the device's local time of that answer
};

}  // namespace game
