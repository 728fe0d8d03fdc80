/*
 * Checks that two ways of reading a real into decimal digits agree on digits, scale and sign. The
 * digit-text reading serves as the reference, so no expected digits are written down. Hand-picked
 * edge values come first, then pseudo-random ones.
 */
#include "text/DecimalNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

void ExpectSameDigits(double value, int precision) {
    const text::DecimalNumber quick = text::DecimalNumber::FromReal(value, precision);
    const text::DecimalNumber byText = text::DecimalNumber::FromRealByDigitText(value, precision);
    EXPECT_EQ(quick.digits, byText.digits) << value << " to " << precision;
    EXPECT_EQ(quick.scale, byText.scale) << value << " to " << precision;
    EXPECT_EQ(quick.negative, byText.negative) << value << " to " << precision;
}

// Reals are read in 128-bit integers where they fit; the digits are those of
// printf's exact digit text, ties rounded away from zero.
TEST(DecimalNumberTest, RealsReadInIntegersGiveTheDigitsOfTheirExactText) {
    // Some halves are ties or carries: 2.5 to one digit goes up to 3, and 9999999.5 to seven
    // carries into 10000000. One step below the tie, nextafter(2.5, 0.0) must give 2.
    const std::vector<double> edges = {
        0.5, 1, 2.5, -2.5, 0.15, 2.25, 1.005, 9.5, 99.5, 999999.5, 9999999.5, 0.00012345, 123.456f,
        1234567.5, 12345678.0f, 1e-7, 1e-10, 1e-30, 1e15, 1e19, 1e22, 1e30, 1e300, 5e-324,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::denorm_min(), 0.1f, 0.3, 4503599627370495.5, 9007199254740993.0,
        std::nextafter(0.5, 1.0), std::nextafter(2.5, 0.0), std::nextafter(9999999.5, 1e9),
    };
    for (double value : edges)
        for (int precision : {1, 2, 7, 9, 15, 17, 19, 20, 40}) ExpectSameDigits(value, precision);

    // The fixed seed gives the engine the same sequence on every run, so a mismatch can be
    // repeated.
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> exponent(-40, 40);
    std::uniform_int_distribution<int> wholeUnits(-5000000, 5000000);
    for (int i = 0; i < 4000; ++i) {
        const double anyScale = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
        // When i % 8 is 4 the fraction is one half: 1234567.5 is a tie at seven digits and is kept
        // whole at fifteen.
        const float eased = static_cast<float>(wholeUnits(random)) + static_cast<float>(i % 8) / 8.0f;  // halves and eighths
        for (int precision : {7, 15}) {
            ExpectSameDigits(anyScale, precision);
            ExpectSameDigits(static_cast<float>(anyScale), precision);
            ExpectSameDigits(eased, precision);
        }
    }
}

}  // namespace
