#pragma once
// Placeholder of EquipWindow until the equipment, runes, materials and shop feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"
#include "engine/Task.h"

namespace game {

class EquipWindow : public engine::Component {
public:
    std::string RES_MakingItem(const std::string& _Result, const std::string& _text);
    std::string RES_EquipRebirth(const std::string& _Result, const std::string& _text);
    engine::Task REQ_EquipRebirth();

    // Not built yet: each of these only writes its debug line.
    void OpenWindow();
};

}  // namespace game
