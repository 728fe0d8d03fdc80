#pragma once
// Placeholder of Union_UnionList_Window until the unions feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class Union_UnionList_Window : public engine::Component {
public:
    std::string RES_getunionlist(const std::string& _Result, const std::string& _text);
    std::string RES_searchunionlist(const std::string& _Result, const std::string& _text);
    std::string RES_addwantunionmember(const std::string& _Result, const std::string& _text);
};

}  // namespace game
