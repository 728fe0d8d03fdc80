#pragma once
// Placeholder of LogbridgeWindow until the raids, azit battles, PvP and logbridge feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class LogbridgeWindow : public engine::Component {
public:
    std::string RES_resetlogbridgeattackcnt(const std::string& _Result, const std::string& _text);
    std::string RES_getlogbridgeinfo(const std::string& _Result, const std::string& _text);
    std::string RES_getlogbridgereward(const std::string& _Result, const std::string& _text);
    engine::Task REQ_resetlogbridgeattackcnt();

    // The device's local time of the login answer.
    engine::LocalDateTime m_LastCheckTime;

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
};

}  // namespace game
