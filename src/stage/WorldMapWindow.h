#pragma once
// Placeholder of WorldMapWindow until the stages and dungeons feature is built: it answers the
// commands routed to it, each handler writing one debug line and reporting failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class WorldMapWindow : public engine::Component {
public:
    std::string RES_openminestageclear(const std::string& _Result, const std::string& _text);
    std::string RES_upgrademinestageclear(const std::string& _Result, const std::string& _text);
    std::string RES_getmineresource(const std::string& _Result, const std::string& _text);

    void LoadServerMineAddLevels(const std::string& _strLevels);
    void LoadServerMineStartTime(const std::string& _strTimes);

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
    void CloseWindow();
};

}  // namespace game
