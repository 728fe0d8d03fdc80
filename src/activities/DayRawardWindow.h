#pragma once
// Placeholder of DayRawardWindow until the quests, rewards and side activities
// feature is built: opening it writes one debug line.

#include "engine/Component.h"

namespace game {

class DayRawardWindow : public engine::Component {
public:
    bool m_isVisible = false;

    // Opens the attendance window for that day index of the cycle.
    void OpenWindow(int _iGetDayRewardArrayIndex);
    void CloseWindow() { m_isVisible = false; }
};

}  // namespace game
