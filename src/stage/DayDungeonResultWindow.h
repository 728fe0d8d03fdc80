#pragma once
// Placeholder of DayDungeonResultWindow until the stages and dungeons feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class DayDungeonResultWindow : public engine::Component {
public:
    std::string RES_DayDungeonClear(const std::string& _Result, const std::string& _text);
    void LinkStateWindow(class Heron*, int) {}
    bool m_isVisible = false;
};

}  // namespace game
