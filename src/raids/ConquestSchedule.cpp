/*
 * Turns a server time into a countdown, and a countdown into its text.
 */
#include "raids/ConquestSchedule.h"

#include <cmath>
#include <cstdint>

#include "text/Format.h"

namespace game {

ConquestSchedule::Countdown ConquestSchedule::CountdownAt(double now) const {
    if (isBattlePeriod(now)) return {true, 0};
    const double left = static_cast<double>(startTime) - now;
    // The difference of two int-range values: always finite and within 64 bits.
    return {false, std::isfinite(left) ? static_cast<std::int64_t>(std::trunc(left)) : 0};
}

std::string ConquestSchedule::TextOf(const Countdown& countdown) {
    if (countdown.inBattle) return kInBattleText;
    const std::int64_t s = countdown.secondsToStart;
    const std::int64_t hours = s / 3600;
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds; -3725 gives -1, -2 and -5.
    return text::Format("{0:00}:{1:00}:{2:00}", hours, s / 60 - hours * 60, s % 60);
}

}  // namespace game
