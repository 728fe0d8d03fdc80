#pragma once
// Placeholder of PvPWindow until the raids, azit battles, PvP and logbridge feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class PvPWindow : public engine::Component {
public:
    std::string RES_getpvpchairlist(const std::string& _Result, const std::string& _text);
    std::string RES_resetpvpattacktime(const std::string& _Result, const std::string& _text);
    engine::Task REQ_resetpvpattacktime();

    // Set by the login answer: seconds since the last attack, and the device's local time of that answer.
    double m_LastPvPElapsedTime = 0;
    engine::LocalDateTime m_LastCheckTime;

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
};

}  // namespace game
