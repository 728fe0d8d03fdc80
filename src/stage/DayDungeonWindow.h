#pragma once
// Placeholder of DayDungeonWindow until the stages and dungeons feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class DayDungeonWindow : public engine::Component {
public:
    std::string RES_StartDayDungeon(const std::string& _Result, const std::string& _text);

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
    void CloseWindow();
};

}  // namespace game
