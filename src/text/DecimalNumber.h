#pragma once
// A number as the .NET formatter sees it: a sign, a string of significant decimal
// digits and the position of the decimal point.  value = 0.d1d2d3... x 10^scale.
// Reals are reduced to a fixed number of significant digits first (7 for a
// single, 15 for a double), exactly as the .NET Framework / Mono runtime does
// before any standard or custom format is applied.

#include <cstdint>
#include <string>

namespace text {

struct DecimalNumber {
    bool negative = false;
    std::string digits;  // no leading zeros, no trailing zeros; empty means zero
    int scale = 0;

    static DecimalNumber FromInteger(std::uint64_t magnitude, bool negative);
    // `value` must be finite; precision is the count of significant digits kept
    // (correctly rounded from the binary value).
    static DecimalNumber FromReal(double value, int precision);
    // The same by way of printf's digit text, for any finite value; FromReal
    // takes it where 128-bit integers cannot hold the value's exact digits.
    static DecimalNumber FromRealByDigitText(double value, int precision);

    bool IsZero() const { return digits.empty(); }
    // Keeps `count` significant digits, rounding half away from zero.  A count of
    // zero or less keeps nothing but a possible carry into a new leading digit.
    // A result of zero loses its sign (the Framework prints no "-0").
    void RoundTo(int count);
    // The digit at position i (0 = first significant digit); '0' past the end.
    char DigitAt(int i) const;
};

}  // namespace text
