#pragma once
// Reads the date-time texts a server sends, which carry no time zone:
//   "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-dd", "yyyy/MM/dd",
// with 'T' also allowed between date and time, the seconds optional
// ("yyyy-MM-dd HH:mm"), a fraction of the second of 1 to 7 digits
// ("HH:mm:ss.fff"), one- or two-digit month, day, hour, minute and second, and
// white space around the whole.  Anything else (a zone suffix, a date that does
// not exist, trailing text) is not a date-time and gives nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A calendar date and time of day as written, no zone applied.
struct CalendarDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;  // the fraction of the second in 100 ns units, 0 .. 9,999,999

    // Whole seconds from 1970-01-01 00:00:00 of the same calendar (the fraction
    // left out); negative before it.
    std::int64_t SecondsSince1970() const;

    bool operator==(const CalendarDateTime&) const = default;
};

class DateTimeParser {
public:
    static std::optional<CalendarDateTime> Parse(std::string_view text);

    // Days from 1970-01-01 to the date in the proleptic Gregorian calendar.
    static std::int64_t DaysSince1970(int year, int month, int day);
    static int DaysInMonth(int year, int month);
};

}  // namespace platform
