#pragma once
// Placeholder of TicketMiningManager until the quests, rewards and side activities feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"

namespace game {

class TicketMiningManager : public engine::Component {
public:
    std::string RES_GetMiningTicket(const std::string& _Result, const std::string& _text);

    // The four reward counts of the login answer, ','-separated, shown on the reward labels.
    void SetServerRewardCntString(const std::string& _ServerRewardCntString);

    // Set by the login answer.
    int m_DefaultMiningTimeMin = 0;
    int m_TicketMiningLevel = 0;
    double m_MiningTime = 0;              // seconds
    engine::LocalDateTime m_LastCheckTime;  // the device's local time of that answer
};

}  // namespace game
