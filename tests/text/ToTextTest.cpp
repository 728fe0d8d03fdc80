/*
 * Pins the exact text that text::ToString gives for floats, doubles, integers and bools. The two
 * floating-point tests walk a table of value and expected text and print the value on a mismatch;
 * the last test compares single calls.
 */
#include "text/ToText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(ToTextTest, FloatDefaultTextHasSevenSignificantDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    // Seven digits are kept and trailing zeros dropped, so 12345678 rounds to 1.234568E+07 while
    // 1234567 still fits and stays plain. On the small side 1e-4 is plain and 1e-5 switches to an
    // exponent of at least two digits. Negative zero loses its sign.
    const std::vector<Case> cases = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {100.0f, "100"},
        {-2.5f, "-2.5"},
        {0.3f, "0.3"},
        {123.456f, "123.456"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {1e-4f, "0.0001"},
        {1e-5f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {16777216.0f, "1.677722E+07"},
        {3.4028235e38f, "3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::ToString(c.value), c.expected) << "value " << c.value;
    }
}

TEST(ToTextTest, DoubleDefaultTextHasFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* expected;
    };
    // Rounding to fifteen digits hides the error in 0.1 + 0.2 but shows that 0.1f widened to
    // double is not 0.1. The plain form ends where the digits run out: 1e14 has fifteen, 1e15
    // needs sixteen and takes an exponent.
    const std::vector<Case> cases = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {2.5, "2.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e-5, "1E-05"},
        {0.00012345, "0.00012345"},
        {-1234.5678, "-1234.5678"},
        {-0.0, "0"},
        {5e-324, "4.94065645841247E-324"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::ToString(c.value), c.expected) << "value " << c.value;
    }
}

// The 64-bit extremes would be cut or change sign if an overload narrowed to int or mixed up
// signedness. Bools are capitalised words, not 1 and 0.
TEST(ToTextTest, IntegersAndBools) {
    EXPECT_EQ(text::ToString(42), "42");
    EXPECT_EQ(text::ToString(-42), "-42");
    EXPECT_EQ(text::ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(text::ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(text::ToString(std::uint32_t{7}), "7");
    EXPECT_EQ(text::ToString(true), "True");
    EXPECT_EQ(text::ToString(false), "False");
}

}  // namespace
