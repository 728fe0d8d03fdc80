#pragma once
// Placeholder of ClanMessageWindow until the friends, chat, mail and clans feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class ClanMessageWindow : public engine::Component {
public:
    std::string RES_sendmail(const std::string& _Result, const std::string& _text);
};

}  // namespace game
