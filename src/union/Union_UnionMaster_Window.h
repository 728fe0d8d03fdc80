#pragma once
// Placeholder of Union_UnionMaster_Window until the unions feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class Union_UnionMaster_Window : public engine::Component {
public:
    std::string RES_addunionmember(const std::string& _Result, const std::string& _text);
    std::string RES_getunionwantjoinlist(const std::string& _Result, const std::string& _text);
    std::string RES_removewantunionmember(const std::string& _Result, const std::string& _text);
    std::string RES_removewantunionmemberall(const std::string& _Result, const std::string& _text);

    // Not built yet: each of these only writes its debug line.
    engine::Task REQ_addunionmember(int _AddMemberID);
};

}  // namespace game
