#pragma once
// The counters of the side activities that run on the device's clock (the
// miners, the farm plots): a double of seconds that grows by the local
// date-time's difference since its last check, starting from seconds the
// server sent.  They do not follow the hub's server time.

#include "engine/Clock.h"

namespace game {

class DeviceClockCounter {
public:
    // Adds the device time elapsed from lastCheck to now (fractional seconds)
    // to seconds and takes now as the new lastCheck.
    static void Advance(double& seconds, engine::LocalDateTime& lastCheck, const engine::LocalDateTime& now);

    // A redraw countdown: subtracts the frame time and, when it reaches 0 or
    // below, sets it to the period and reports that a redraw is due.
    static bool RedrawDue(float& countdown, float frameSeconds, float period);
};

}  // namespace game
