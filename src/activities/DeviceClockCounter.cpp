/*
 * Grows a counter of seconds by the device's clock and times redraws; the state lives in the
 * caller's variables, passed by reference.
 */
#include "activities/DeviceClockCounter.h"

#include "core/Main.h"

namespace game {

void DeviceClockCounter::Advance(double& seconds, engine::LocalDateTime& lastCheck, const engine::LocalDateTime& now) {
    seconds += Main::SecondsBetween(lastCheck, now);
    lastCheck = now;
}

bool DeviceClockCounter::RedrawDue(float& countdown, float frameSeconds, float period) {
    countdown -= frameSeconds;
    if (countdown > 0) return false;
    // Overshoot is dropped: a countdown of -0.02 with a period of 1 becomes 1, not 0.98.
    countdown = period;
    return true;
}

}  // namespace game
