#pragma once
// Placeholder of ChangeClanNoticeWindow until the friends, chat, mail and clans feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class ChangeClanNoticeWindow : public engine::Component {
public:
    std::string RES_changeclannotice(const std::string& _Result, const std::string& _text);
};

}  // namespace game
