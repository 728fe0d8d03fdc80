#include "text/DecimalNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace text {

namespace {

void TrimTrailingZeros(DecimalNumber& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) {
        number.scale = 0;
        number.negative = false;
    }
}

}  // namespace

DecimalNumber DecimalNumber::FromInteger(std::uint64_t magnitude, bool negative) {
    DecimalNumber number;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    if (magnitude == 0) number.digits.clear();
    TrimTrailingZeros(number);
    return number;
}

namespace {

// Reads "d.dddde+XX" into digits and scale.
void ReadScientific(const char* text, DecimalNumber& number) {
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') number.digits.push_back(*p);
    }
    number.scale = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
}

}  // namespace

DecimalNumber DecimalNumber::FromReal(double value, int precision) {
    DecimalNumber number;
    if (precision < 1) precision = 1;
    if (precision > 40) precision = 40;
    if (value == 0 || !std::isfinite(value)) return number;
    const double magnitude = std::fabs(value);
    // The runtime rounds the exact binary value half away from zero, where printf
    // rounds half to even: take extra digits and round them here.  Only when the
    // extra digits read as an exact half are all the digits needed to tell a true
    // tie from a value just below or above it.
    constexpr int kExtraDigits = 24;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision + kExtraDigits - 1, magnitude);
    ReadScientific(buffer, number);
    const std::string_view tail = std::string_view(number.digits).substr(static_cast<std::size_t>(precision));
    if (tail.front() == '5' && tail.find_first_not_of('0', 1) == std::string_view::npos) {
        std::vector<char> exact(1200);
        std::snprintf(exact.data(), exact.size(), "%.1100e", magnitude);  // every digit of a double
        number.digits.clear();
        ReadScientific(exact.data(), number);
    }
    number.negative = value < 0;
    TrimTrailingZeros(number);
    number.RoundTo(precision);
    return number;
}

void DecimalNumber::RoundTo(int count) {
    const int size = static_cast<int>(digits.size());
    if (count >= size) return;
    int kept = count < 0 ? 0 : count;
    bool roundUp = count >= 0 && digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(kept));
    if (roundUp) {
        int i = kept;
        while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            digits.resize(static_cast<std::size_t>(i));
            ++digits.back();
        } else {
            // One character, not a literal: GCC 12 reports a false overlap
            // (bug 105329) for a one-character literal assigned here.
            digits.assign(1, '1');
            ++scale;
        }
    }
    TrimTrailingZeros(*this);
}

char DecimalNumber::DigitAt(int i) const {
    if (i < 0 || i >= static_cast<int>(digits.size())) return '0';
    return digits[static_cast<std::size_t>(i)];
}

}  // namespace text
