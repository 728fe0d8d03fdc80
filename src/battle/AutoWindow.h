#pragma once
// Placeholder of AutoWindow until the battle feature is built: it answers the commands routed to
// it, each handler writing one debug line and reporting failure ("0").

#include <array>
#include <string>

#include "engine/Component.h"

namespace game {

class StageAutoRepeatSlot;

class AutoWindow : public engine::Component {
public:
    std::string RES_ChangeAutoState(const std::string& _Result, const std::string& _text);

    // The four auto-repeat switch lines (set with the scene): line 0 repeats the
    // same stage, line 1 goes on to the next stage.
    static constexpr int kStageAutoRepeatSlotCount = 4;
    std::array<StageAutoRepeatSlot*, kStageAutoRepeatSlotCount> m_StageAutoRepeatSlot{};

    // The auto-play setting text of the login answer.
    void LoadServerSetting(const std::string& _strSetting);
};

}  // namespace game
