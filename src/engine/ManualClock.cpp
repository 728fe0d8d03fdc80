/*
 * Keeps a settable local date and time that advances with the clock's own time. SetLocal stores
 * the date as milliseconds since 1970 together with the clock reading at that moment; LocalNow
 * adds the time passed since then and splits the sum back into fields. No time zone enters the
 * calculation.
 */
#include <cmath>
#include <cstdint>

#include "engine/Clock.h"

namespace engine {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day falls last: 1 January 1970 belongs to year
    // 1969, with doy 306.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

}  // namespace

void ManualClock::SetLocal(const LocalDateTime& local) {
    m_localBaseMs = DaysFromCivil(local.year, static_cast<unsigned>(local.month), static_cast<unsigned>(local.day)) * 86400000 +
                    ((local.hour * 60 + local.minute) * 60 + local.second) * 1000LL + local.millisecond;
    m_localSetAt = m_now;
}

LocalDateTime ManualClock::LocalNow() const {
    std::int64_t ms = m_localBaseMs + static_cast<std::int64_t>(std::floor((m_now - m_localSetAt) * 1000.0 + 0.5));
    // Rounds down before 1970 too: -1 ms gives day -1 and 86399999 ms into it, where plain
    // division would give day 0.
    std::int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    std::int64_t inDay = ms - days * 86400000;
    // The calendar date is worked out again only when the day changes.
    if (days != m_datedDay) {
        CivilFromDays(days, m_datedYear, m_datedMonth, m_datedDayOfMonth);
        m_datedDay = days;
    }
    LocalDateTime out;
    out.year = m_datedYear;
    out.month = m_datedMonth;
    out.day = m_datedDayOfMonth;
    out.hour = static_cast<int>(inDay / 3600000);
    out.minute = static_cast<int>(inDay / 60000 % 60);
    out.second = static_cast<int>(inDay / 1000 % 60);
    out.millisecond = static_cast<int>(inDay % 1000);
    return out;
}

}  // namespace engine
