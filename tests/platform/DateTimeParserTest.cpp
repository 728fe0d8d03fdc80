/*
 * Checks DateTimeParser with two tables: one pairs texts with the calendar fields they must give,
 * or with nullopt, and the other pairs texts with a count of seconds from the start of 1970. The
 * second table goes through Parse first and then SecondsSince1970, so it relies on the forms that
 * the first table proves readable.
 */
#include "platform/DateTimeParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using platform::CalendarDateTime;
using platform::DateTimeParser;

TEST(DateTimeParserTest, ReadsTheServerForms) {
    struct Case {
        const char* text;
        std::optional<CalendarDateTime> expected;
    };
    // The last field counts ten-millionths of a second, so ".5" gives 5000000 and ".123" gives
    // 1230000. Seven digits are the limit, and an eighth makes the text invalid instead of being
    // rounded off. Time parts left out become zero, but an hour alone is refused. Days are checked
    // against the calendar: 2000 is a leap year because 400 divides it, while 1900 is not. The two
    // date separators must match, and zone suffixes are refused.
    const std::vector<Case> cases = {
        {"2024-03-15 13:45:30", CalendarDateTime{2024, 3, 15, 13, 45, 30, 0}},
        {"2024/03/15 13:45:30", CalendarDateTime{2024, 3, 15, 13, 45, 30, 0}},
        {"2024-03-15", CalendarDateTime{2024, 3, 15, 0, 0, 0, 0}},
        {"2024/3/5", CalendarDateTime{2024, 3, 5, 0, 0, 0, 0}},
        {"2024-03-15T13:45:30", CalendarDateTime{2024, 3, 15, 13, 45, 30, 0}},
        {"2024-03-15 13:45", CalendarDateTime{2024, 3, 15, 13, 45, 0, 0}},
        {"2024-3-5 9:05:07", CalendarDateTime{2024, 3, 5, 9, 5, 7, 0}},
        {"  2024-03-15 13:45:30\r\n", CalendarDateTime{2024, 3, 15, 13, 45, 30, 0}},
        {"2024-03-15  13:45:30", CalendarDateTime{2024, 3, 15, 13, 45, 30, 0}},
        {"2024-03-15 13:45:30.5", CalendarDateTime{2024, 3, 15, 13, 45, 30, 5000000}},
        {"2024-03-15 13:45:30.123", CalendarDateTime{2024, 3, 15, 13, 45, 30, 1230000}},
        {"2024-03-15 13:45:30.1234567", CalendarDateTime{2024, 3, 15, 13, 45, 30, 1234567}},
        {"2024-02-29 00:00:00", CalendarDateTime{2024, 2, 29, 0, 0, 0, 0}},
        {"2000-02-29", CalendarDateTime{2000, 2, 29, 0, 0, 0, 0}},
        {"0001-01-01 00:00:00", CalendarDateTime{1, 1, 1, 0, 0, 0, 0}},
        {"9999-12-31 23:59:59", CalendarDateTime{9999, 12, 31, 23, 59, 59, 0}},
        // not date-times
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"2024", std::nullopt},
        {"2024-03", std::nullopt},
        {"24-03-15", std::nullopt},
        {"2024-03/15", std::nullopt},
        {"2024.03.15", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-00-10", std::nullopt},
        {"2024-04-31", std::nullopt},
        {"2023-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2024-03-15 24:00:00", std::nullopt},
        {"2024-03-15 12:60:00", std::nullopt},
        {"2024-03-15 12:00:60", std::nullopt},
        {"2024-03-15 12", std::nullopt},
        {"2024-03-15 12:", std::nullopt},
        {"2024-03-15 12:00:", std::nullopt},
        {"2024-03-15 12:00:00.", std::nullopt},
        {"2024-03-15 12:00:00.12345678", std::nullopt},
        {"2024-03-15 123:00:00", std::nullopt},
        {"2024-03-15 12:00:00Z", std::nullopt},
        {"2024-03-15 12:00:00+09:00", std::nullopt},
        {"2024-03-15 12:00:00 x", std::nullopt},
        {"2024-03-15x", std::nullopt},
        {"-2024-03-15", std::nullopt},
        {"2024-03-15 -1:00:00", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes in the message make leading and trailing spaces visible.
        EXPECT_EQ(DateTimeParser::Parse(c.text), c.expected) << "text: \"" << c.text << "\"";
    }
}

TEST(DateTimeParserTest, CountsSecondsFrom1970WithoutAZone) {
    struct Case {
        const char* text;
        long long seconds;
    };
    // The fields are counted as they stand: 09:00 gives 9 * 3600 = 32400 with no zone shift.
    // Fractions are dropped, so .999 still gives 0, and times before 1970 are negative. The 2100
    // and year 1 entries lie outside the range of a signed 32-bit integer, so the count has to be
    // wider.
    const std::vector<Case> cases = {
        {"1970-01-01 00:00:00", 0},
        {"1970-01-01 00:00:01", 1},
        {"1970-01-01 09:00:00", 32400},
        {"1969-12-31 23:59:59", -1},
        {"1970-01-01 00:00:00.999", 0},
        {"2000-01-01 00:00:00", 946684800},
        {"2024-02-29 12:34:56", 1709210096},
        {"2038-01-19 03:14:07", 2147483647},
        {"2100-03-01", 4107542400},
        {"0001-01-01", -62135596800},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTimeParser::Parse(c.text);
        // Stops the test when the text can't be read, because the next line reaches into the
        // optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->SecondsSince1970(), c.seconds) << c.text;
    }
}

}  // namespace
