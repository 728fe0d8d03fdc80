/*
 * Pins which texts TryParse and Parse accept for integers, reals and bools, and what the result
 * holds when they refuse. TryParse reports success and writes T{} on failure, while Parse returns
 * the value or a fallback. Hand-written tables go through CheckCases; two further tests build
 * their texts in loops and take std::from_chars as the reference.
 */
#include "text/Parse.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

template <class T>
struct ParseCase {
    const char* input;
    std::optional<T> expected;  // nullopt: TryParse fails
};

// The caller must name T, since a braced list gives nothing to deduce it from.
template <class T>
void CheckCases(const std::vector<ParseCase<T>>& cases) {
    for (const ParseCase<T>& c : cases) {
        // Starts away from T{} (99, or true for bool), so a refusal that left the variable alone
        // would show in the second check.
        T value = static_cast<T>(99);
        const bool ok = text::TryParse(c.input, value);
        EXPECT_EQ(ok, c.expected.has_value()) << "input: \"" << c.input << "\"";
        EXPECT_EQ(value, c.expected.value_or(T{})) << "input: \"" << c.input << "\"";
    }
}

// One leading sign and blanks around the number are accepted; blanks inside it, commas, a point,
// hex and full-width digits are refused. One past either limit fails rather than wraps: 2147483648
// gives false and 0.
TEST(ParseTest, Int32) {
    CheckCases<std::int32_t>({
        {"0", 0},
        {"123", 123},
        {" 42 ", 42},
        {"\t-7\r\n", -7},
        {"+5", 5},
        {"00012", 12},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
        {"a12", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"- 5", std::nullopt},
        {"5-", std::nullopt},
        {"--5", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"１２", std::nullopt},
    });
}

TEST(ParseTest, Int64AndUnsigned) {
    CheckCases<std::int64_t>({
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"5000000000", 5000000000LL},
        {"", std::nullopt},
    });
    // A minus sign on an unsigned type passes only where the value is zero: "-0" reads as 0, "-1"
    // is refused.
    CheckCases<std::uint32_t>({
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"-0", 0u},
        {"-1", std::nullopt},
        {" 7 ", 7u},
    });
    CheckCases<std::uint64_t>({
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", std::nullopt},
    });
}

// Commas are skipped in the whole part once a digit has come, whatever their spacing, so "1,,2"
// reads as 12; before the first digit or after the point they are refused. Too large fails
// (1e400), but too small succeeds as 0 (1e-400).
TEST(ParseTest, Double) {
    CheckCases<double>({
        {"1.5", 1.5},
        {" -2.25 ", -2.25},
        {"0.1", 0.1},
        {"1e3", 1000.0},
        {"1E-3", 0.001},
        {"+1.5e+2", 150.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1,234.5", 1234.5},
        {"1,,2", 12.0},
        {"1,", 1.0},
        {"007", 7.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1e-400", 0.0},
        {"0.000e999999999999", 0.0},
        {"1e400", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {",5", std::nullopt},
        {"1.5f", std::nullopt},
        {"1.,5", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1 .5", std::nullopt},
    });
    // NaN equals nothing, itself included, so it cannot go through the table's EXPECT_EQ.
    double value = 0;
    EXPECT_TRUE(text::TryParse("NaN", value));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(text::TryParse(" Infinity ", value));
    EXPECT_EQ(value, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(text::TryParse("-Infinity", value));
    EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
    // The words are matched by case and take no plus sign. The variable held -Infinity until here,
    // so the 0.0 below shows that a refusal overwrites it.
    EXPECT_FALSE(text::TryParse("+Infinity", value));
    EXPECT_FALSE(text::TryParse("nan", value));
    EXPECT_EQ(value, 0.0);
}

// Plain integers of every length up to the type's limit, either sign, read as
// the exact value, and one digit more than fits refused.
template <class T>
void CheckPlainIntegersOfEveryLength() {
    std::string digits;
    // The type's largest value has digits10 + 1 digits, so the loop ends one digit past it: at 11
    // for int32.
    for (int length = 1; length <= std::numeric_limits<T>::digits10 + 2; ++length) {
        // Appends 7, 4, 1, 8, 5 and so on. The first digit is never 0, so "-" + digits is never a
        // negative zero, which TryParse accepts for unsigned types and from_chars does not.
        digits.push_back(static_cast<char>('0' + (length * 7) % 10));
        for (const std::string& text : {digits, "-" + digits, "0" + digits, std::string(length, '9')}) {
            T expected{};
            const auto parsed = std::from_chars(text.data(), text.data() + text.size(), expected);
            // from_chars reports success even when it stops before the end of the text, so the end
            // pointer is checked too. It takes no minus for unsigned types, so those texts count
            // as refusals there.
            const bool fits = parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
            T value = 42;
            EXPECT_EQ(text::TryParse(text, value), fits) << text;
            EXPECT_EQ(value, fits ? expected : T{}) << text;
        }
    }
}

TEST(ParseTest, PlainIntegersOfEveryLength) {
    CheckPlainIntegersOfEveryLength<std::int32_t>();
    CheckPlainIntegersOfEveryLength<std::int64_t>();
    CheckPlainIntegersOfEveryLength<std::uint32_t>();
    CheckPlainIntegersOfEveryLength<std::uint64_t>();
}

// Short plain decimals, the texts answers carry, read as the nearest double:
// the same value a full conversion gives, at every length and point place.
TEST(ParseTest, ShortDecimalsReadAsTheNearestDouble) {
    // The fixed seed yields the same 20000 texts on every run. Digits and lengths come from the
    // upper bits, because the low bits of such a generator repeat in short cycles.
    std::uint64_t seed = 7;
    for (int round = 0; round < 20000; ++round) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int digitCount = 1 + static_cast<int>((seed >> 33) % 16);
        std::string text;
        for (int i = 0; i < digitCount; ++i) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            text.push_back(static_cast<char>('0' + (seed >> 40) % 10));
        }
        // Ranges from 0 to size + 1: for "5", 0 gives ".5", 1 gives "5." and 2 leaves the point
        // out. Sixteen digits get no point, so a text never exceeds 16 characters.
        const std::size_t point = static_cast<std::size_t>((seed >> 20) % (text.size() + 2));
        if (point <= text.size() && text.size() < 16) text.insert(point, ".");
        double expected = -1;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        double value = -1;
        ASSERT_TRUE(text::TryParse(text, value)) << text;
        ASSERT_EQ(value, expected) << text;
        ASSERT_TRUE(text::TryParse("-" + text, value)) << text;
        ASSERT_EQ(value, -expected) << text;
        float narrow = -1;
        ASSERT_TRUE(text::TryParse(text, narrow)) << text;
        // The reference is the double narrowed to float, which very near a tie can differ from
        // rounding the text straight to float.
        ASSERT_EQ(narrow, static_cast<float>(expected)) << text;
    }
}

// The range is the float's own: 3.5e38 would fit a double but is refused, while 1e-50 goes to 0.
TEST(ParseTest, Float) {
    CheckCases<float>({
        {"0.1", 0.1f},
        {"-3.25", -3.25f},
        {"3.4028235e38", 3.4028235e38f},
        {"3.5e38", std::nullopt},
        {"1e-50", 0.0f},
        {"2.5E+1", 25.0f},
        {"x", std::nullopt},
    });
}

// Letter case and outer blanks are ignored, but only the two words count: "1" and "yes" are
// refused.
TEST(ParseTest, Bool) {
    CheckCases<bool>({
        {"True", true},
        {"true", true},
        {"TRUE", true},
        {"False", false},
        {" false ", false},
        {"FaLsE", false},
        {"yes", std::nullopt},
        {"1", std::nullopt},
        {"Truex", std::nullopt},
        {"", std::nullopt},
    });
    bool value = true;
    EXPECT_FALSE(text::TryParse("no", value));
    EXPECT_FALSE(value);
}

// Malformed and out-of-range texts alike give the fallback, which is T{} unless one is passed. The
// caller cannot tell a fallback from the same value read from the text; TryParse can.
TEST(ParseTest, ParseGivesTheFallbackInsteadOfThrowing) {
    EXPECT_EQ(text::Parse<std::int32_t>("7"), 7);
    EXPECT_EQ(text::Parse<std::int32_t>("x"), 0);
    EXPECT_EQ(text::Parse<std::int32_t>("x", -1), -1);
    EXPECT_EQ(text::Parse<std::int32_t>("2147483648", -1), -1);
    EXPECT_EQ(text::Parse<std::int64_t>("5000000000", -1), 5000000000LL);
    EXPECT_EQ(text::Parse<float>("bad", 2.5f), 2.5f);
    EXPECT_EQ(text::Parse<double>("0.5", 2.5), 0.5);
    EXPECT_TRUE(text::Parse<bool>("True"));
    EXPECT_TRUE(text::Parse<bool>("maybe", true));
}

}  // namespace
