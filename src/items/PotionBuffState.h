#pragma once
// One of the ten timed buffs the client keeps: the material that gives it,
// its end time in server seconds and whether it ran at the last buff check.

namespace game {

struct PotionBuffState {
    int m_MITIndex = 0;
    double m_BuffEndTime = 0;
    bool m_isActive = false;
};

}  // namespace game
