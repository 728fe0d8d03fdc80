#include "raids/ConquestSchedule.h"

#include <cmath>
#include <cstdint>

#include "text/Format.h"

namespace game {

std::string ConquestSchedule::CountdownText(double now) const {
    if (isBattlePeriod(now)) return kInBattleText;
    const double left = static_cast<double>(startTime) - now;
    // The difference of two int-range values: always finite and within 64 bits.
    const std::int64_t s = std::isfinite(left) ? static_cast<std::int64_t>(std::trunc(left)) : 0;
    const std::int64_t hours = s / 3600;
    return text::Format("{0:00}:{1:00}:{2:00}", hours, s / 60 - hours * 60, s % 60);
}

}  // namespace game
