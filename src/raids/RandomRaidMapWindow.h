#pragma once
// Placeholder of RandomRaidMapWindow until the raids, azit battles, PvP and logbridge feature is
// built: it answers the commands routed to it, each handler writing one debug line and reporting
// failure ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class RandomRaidMapWindow : public engine::Component {
public:
    std::string RES_getrandomraidtableinfo(const std::string& _Result, const std::string& _text);

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
};

}  // namespace game
