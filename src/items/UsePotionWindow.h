#pragma once
// Placeholder of UsePotionWindow until the equipment, runes, materials and shop feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class UsePotionWindow : public engine::Component {
public:
    std::string RES_UsePotion(const std::string& _Result, const std::string& _text);
    std::string RES_GetPotionState(const std::string& _Result, const std::string& _text);

    // The end times of the ten potion buffs, ','-separated server seconds.
    void SetServerBuffTimeData(const std::string& _ServerBuffState);

    // Not built yet: each of these only writes its debug line.
    void OpenBuffWindow();
};

}  // namespace game
