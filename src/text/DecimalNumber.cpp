#include "text/DecimalNumber.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// Reads "d.dddde+XX" into digits and scale, keeping the first `kept` digits,
// and returns the digit after them ('0' when there is none): rounding to kept
// digits looks at that one only.
char ReadScientific(const char* text, DecimalNumber& number, int kept) {
    const char* p = text;
    char next = '0';
    int index = 0;
    for (; *p && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9') continue;
        if (index < kept) number.digits.push_back(*p);
        else if (index == kept) next = *p;
        ++index;
    }
    number.scale = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    return next;
}

// Adds one unit in the last place of the digits.
void CarryOne(DecimalNumber& number) {
    std::size_t i = number.digits.size();
    while (i > 0 && number.digits[i - 1] == '9') --i;
    if (i > 0) {
        number.digits.resize(i);
        ++number.digits.back();
    } else {
        // One character, not a literal: GCC 12 reports a false overlap
        // (bug 105329) for a one-character literal assigned here.
        number.digits.assign(1, '1');
        ++number.scale;
    }
}

// Whether the digits of "d.dddde+XX" from the one at `position` on read as an
// exact half: a 5 and nothing but zeros after it.
bool TailIsHalf(const char* text, int position) {
    int index = 0;
    for (const char* p = text; *p && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9') continue;
        if (index == position && *p != '5') return false;
        if (index > position && *p != '0') return false;
        ++index;
    }
    return index > position;
}

using Wide = unsigned __int128;

// 10^k for k = 0..38, the powers a 128-bit integer holds, worked out once.
constexpr int kMaxWidePower = 38;
constexpr std::array<Wide, kMaxWidePower + 1> kPowersOfTen = [] {
    std::array<Wide, kMaxWidePower + 1> powers{};
    Wide power = 1;
    for (Wide& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();
Wide PowerOfTen(int k) { return kPowersOfTen[static_cast<std::size_t>(k)]; }

// Quotient and remainder, in 64-bit arithmetic where both operands fit (the
// common case, and much quicker than the 128-bit division).
void Divide(Wide numerator, Wide denominator, Wide& quotient, Wide& remainder) {
    if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {
        const auto n = static_cast<std::uint64_t>(numerator);
        const auto d = static_cast<std::uint64_t>(denominator);
        quotient = n / d;
        remainder = n % d;
        return;
    }
    quotient = numerator / denominator;
    remainder = numerator % denominator;
}

// The first `precision` significant digits of a positive finite value and its
// scale, rounded half away from zero on the exact binary value, worked out in
// 128-bit integers: value x 10^(precision - scale) = N / Q exactly, the digits
// are N / Q and the remainder tells the rounding.  False where N or Q would not
// fit (very large or very small values); the digit text of printf takes those.
bool ReadExactly(double magnitude, int precision, DecimalNumber& number) {
    constexpr int kMaxExactPrecision = 19;  // the digits fit a 64-bit integer
    if (precision > kMaxExactPrecision) return false;
    // magnitude = mantissa x 2^exponent exactly, the mantissa's top bit the
    // 53rd.  A subnormal value lies far below what the integers hold.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    if (biasedExponent == 0) return false;
    std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    int exponent = biasedExponent - 1075;
    // Trailing zero bits come off while the exponent is negative (the mantissa
    // of a positive value is never zero).
    if (exponent < 0) {
        const int dropped = std::min(std::countr_zero(mantissa), -exponent);
        mantissa >>= dropped;
        exponent += dropped;
    }
    int scale = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int shift = precision - scale;  // the decimal shift that leaves `precision` integer digits
        if (shift > kMaxWidePower || -shift > kMaxWidePower || exponent > 126 || -exponent > 126) return false;
        Wide numerator = mantissa;
        if (shift > 0 && __builtin_mul_overflow(numerator, PowerOfTen(shift), &numerator)) return false;
        if (exponent > 0) {
            if (numerator >> (127 - exponent) != 0) return false;
            numerator <<= exponent;
        }
        Wide denominator = shift < 0 ? PowerOfTen(-shift) : 1;
        if (exponent < 0 && __builtin_mul_overflow(denominator, Wide{1} << -exponent, &denominator)) return false;
        Wide kept = 0;
        Wide remainder = 0;
        Divide(numerator, denominator, kept, remainder);
        if (kept >= PowerOfTen(precision)) {
            ++scale;  // the estimate of the scale was one short
            continue;
        }
        if (kept < PowerOfTen(precision - 1)) {
            --scale;
            continue;
        }
        char digits[24];
        char* end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(kept)).ptr;
        number.digits.assign(digits, end);
        number.scale = scale;
        if (remainder >= denominator - remainder) CarryOne(number);  // half or more
        return true;
    }
    return false;
}

}  // namespace

DecimalNumber DecimalNumber::FromReal(double value, int precision) {
    if (precision < 1) precision = 1;
    if (precision > 40) precision = 40;
    if (value == 0 || !std::isfinite(value)) return DecimalNumber{};
    DecimalNumber number;
    if (!ReadExactly(std::fabs(value), precision, number)) return FromRealByDigitText(value, precision);
    number.negative = value < 0;
    TrimTrailingZeros(number);
    return number;
}

DecimalNumber DecimalNumber::FromRealByDigitText(double value, int precision) {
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
    char next = '0';
    if (TailIsHalf(buffer, precision)) {
        char exact[1200];
        std::snprintf(exact, sizeof exact, "%.1100e", magnitude);  // every digit of a double
        next = ReadScientific(exact, number, precision);
    } else {
        next = ReadScientific(buffer, number, precision);
    }
    number.negative = value < 0;
    if (next >= '5') CarryOne(number);
    TrimTrailingZeros(number);
    return number;
}

void DecimalNumber::RoundTo(int count) {
    const int size = static_cast<int>(digits.size());
    if (count >= size) return;
    int kept = count < 0 ? 0 : count;
    bool roundUp = count >= 0 && digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(kept));
    if (roundUp) CarryOne(*this);
    TrimTrailingZeros(*this);
}

char DecimalNumber::DigitAt(int i) const {
    if (i < 0 || i >= static_cast<int>(digits.size())) return '0';
    return digits[static_cast<std::size_t>(i)];
}

}  // namespace text
