/*
 * Turns a date-time text into checked calendar fields, and a calendar date into a count of days.
 * Parse trims the text and walks it with one position that the helpers move forward; text that
 * does not fit ends it with std::nullopt. SecondsSince1970 checks no ranges itself and builds on
 * DaysSince1970.
 */
#include "platform/DateTimeParser.h"

namespace platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads minDigits..maxDigits decimal digits at pos.
bool ReadNumber(std::string_view s, std::size_t& pos, int minDigits, int maxDigits, int& value) {
    // pos moves even when the read fails, so a caller has to give up then. The cap on digits, at
    // most 4 here, keeps value far from overflow.
    value = 0;
    int count = 0;
    while (pos < s.size() && IsDigit(s[pos]) && count < maxDigits) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++count;
    }
    if (count < minDigits) return false;
    return pos >= s.size() || !IsDigit(s[pos]);  // no digits left over
}

bool Expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

int DateTimeParser::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days, so no day of such a month can pass as valid.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t DateTimeParser::DaysSince1970(int year, int month, int day) {
    // Civil-to-days over 400-year eras, March-based years.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too: y = -1 gives era -1 and yearOfEra 399, where plain
    // division would give era 0 and a negative year within it.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
    // Days before the month, counted from March: April gives (153 + 2) / 5 = 31, May (306 + 2) / 5
    // = 61. February comes last, so a leap day shifts no other month.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 is the count for 1970-01-01 itself: era 4 and dayOfEra
    // 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t CalendarDateTime::SecondsSince1970() const {
    return DateTimeParser::DaysSince1970(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

std::optional<CalendarDateTime> DateTimeParser::Parse(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);

    CalendarDateTime result;
    std::size_t pos = 0;
    if (!ReadNumber(text, pos, 4, 4, result.year)) return std::nullopt;
    if (pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) return std::nullopt;
    // Kept so that the second separator must match the first: "2024-01/05" is refused.
    const char separator = text[pos++];
    if (!ReadNumber(text, pos, 1, 2, result.month) || !Expect(text, pos, separator) ||
        !ReadNumber(text, pos, 1, 2, result.day)) {
        return std::nullopt;
    }
    if (result.year < 1 || result.month < 1 || result.month > 12 || result.day < 1 ||
        result.day > DaysInMonth(result.year, result.month)) {
        return std::nullopt;
    }
    if (pos == text.size()) return result;

    // The time of day.
    if (text[pos] == 'T') {
        ++pos;
    } else if (IsWhite(text[pos])) {
        while (pos < text.size() && IsWhite(text[pos])) ++pos;
    } else {
        return std::nullopt;
    }
    if (!ReadNumber(text, pos, 1, 2, result.hour) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 1, 2, result.minute)) {
        return std::nullopt;
    }
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadNumber(text, pos, 1, 2, result.second)) return std::nullopt;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            int digits = 0;
            int fraction = 0;
            while (pos < text.size() && IsDigit(text[pos]) && digits < 7) {
                fraction = fraction * 10 + (text[pos++] - '0');
                ++digits;
            }
            if (digits == 0 || (pos < text.size() && IsDigit(text[pos]))) return std::nullopt;
            // Scales to seven digits: ".5" becomes 5000000 ticks. An eighth digit was refused
            // above, not rounded.
            for (; digits < 7; ++digits) fraction *= 10;
            result.ticks = fraction;
        }
    }
    if (pos != text.size()) return std::nullopt;
    // Hour 24 and second 60 are refused, so a leap second does not parse.
    if (result.hour > 23 || result.minute > 59 || result.second > 59) return std::nullopt;
    return result;
}

}  // namespace platform
