#pragma once
// Placeholder of LevelBonusWindow until the quests, rewards and side activities feature is built:
// it answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0").

#include <string>

#include "engine/Component.h"

namespace game {

class LevelBonusWindow : public engine::Component {
public:
    std::string RES_GetLevelBonus(const std::string& _Result, const std::string& _text);

    // Marks each level-bonus row taken when its piece of the ','-list is "1".
    void GetLevelBonusStateString(const std::string& _LevelBonusState);
};

}  // namespace game
