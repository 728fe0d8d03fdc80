/*
 * Reads monotonic seconds, wall-clock seconds and local calendar time from the system.
 */
#include <chrono>
#include <ctime>

#include "engine/Clock.h"

namespace engine {

double SystemClock::Now() const {
    using namespace std::chrono;
    // Only differences between two results carry meaning; setting the system time does not disturb
    // them.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::WallSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime SystemClock::LocalNow() const {
    using namespace std::chrono;
    // One reading serves both seconds and milliseconds, so they cannot come from different sides
    // of a second boundary.
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    if (ms < 0) ms += 1000;
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

}  // namespace engine
