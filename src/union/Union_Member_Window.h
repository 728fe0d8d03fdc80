#pragma once
// Placeholder of Union_Member_Window until the unions feature is built: it answers the commands
// routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class Union_Member_Window : public engine::Component {
public:
    std::string RES_removeunionmember(const std::string& _Result, const std::string& _text);
    std::string RES_getunionmemberlist(const std::string& _Result, const std::string& _text);

    // Not built yet: each of these only writes its debug line.
    engine::Task REQ_removeunionmember(int _RemoveMemberID);
};

}  // namespace game
