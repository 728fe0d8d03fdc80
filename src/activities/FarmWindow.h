#pragma once
// Placeholder of FarmWindow until the quests, rewards and side activities feature is built: it
// answers the commands routed to it, each handler writing one debug line and reporting failure
// ("0"). Its other operations only write their debug line.

#include <string>

#include "engine/Component.h"

namespace game {

class FarmSlot;

class FarmWindow : public engine::Component {
public:
    std::string RES_getfarminfo(const std::string& _Result, const std::string& _text);
    std::string RES_setplant(const std::string& _Result, const std::string& _text);
    std::string RES_cancelplant(const std::string& _Result, const std::string& _text);
    std::string RES_getcompleteplantreward(const std::string& _Result, const std::string& _text);
    void ClickCancelPlantBtn(FarmSlot* _Slot);
};

}  // namespace game
