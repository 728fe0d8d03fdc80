#include "text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    const char* format;
    std::vector<text::FormatArg> args;
    const char* expected;
};

// Expected texts are what .NET Framework / Mono prints under the invariant culture.
TEST(FormatTest, CompositeFormattingMatchesDotNet) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<FormatCase> cases = {
        // plain items and literal text
        {"{0}", {5}, "5"},
        {"{0}", {-5}, "-5"},
        {"{0} / {1}", {3, 10}, "3 / 10"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0}골드", {100}, "100골드"},
        {"no items", {}, "no items"},
        {"", {}, ""},
        {"{0}", {true}, "True"},
        {"{0}", {false}, "False"},
        {"{0}", {"text"}, "text"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1e-5f}, "1E-05"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {'x'}, "x"},
        // zero-padded custom formats, a sign on each part
        {"{0:00}", {5}, "05"},
        {"{0:00}", {-5}, "-05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}:{1:00}:{2:00}", {-1, -5, -3}, "-01:-05:-03"},
        {"{0:00}:{1:00}:{2:00}", {0, 0, -5}, "00:00:-05"},
        {"{0:000}", {7}, "007"},
        {"{0:000}", {-7}, "-007"},
        {"{0:00000}", {42}, "00042"},
        {"{0:0000000}", {1234}, "0001234"},
        {"3DBattleMap_{0:00}", {7}, "3DBattleMap_07"},
        {"{0:00} : {1:00}", {4, 9}, "04 : 09"},
        // custom formats on reals round half away from zero
        {"{0:000}", {12.5}, "013"},
        {"{0:00}", {2.5}, "03"},
        {"{0:00}", {-2.5}, "-03"},
        {"{0:00}", {-0.4}, "00"},
        {"{0:00000}", {123.456f}, "00123"},
        {"{0:0.00}", {1.005}, "1.01"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:#.##}", {0.0}, ""},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:0,}", {12345}, "12"},
        {"{0:0;(0)}", {-5}, "(5)"},
        {"{0:0;(0);zero}", {0}, "zero"},
        {"{0:'Lv.'00}", {3}, "Lv.03"},
        {"{0:0;-0;;}", {-0.0001}, "0"},
        {"{0:##0##}", {5}, "005"},
        {"{0:.00}", {5.5}, "5.50"},
        {"{0:Hello}", {5}, "Hello"},
        {"{0:0-0}", {123}, "12-3"},
        {"{0:0.0#%}", {0.12345}, "12.35%"},
        {"{0:N100}", {5}, "N105"},
        // exponents in custom formats
        {"{0:0.0E+00}", {5.0}, "5.0E+00"},
        {"{0:0.0E+00}", {0.00012345}, "1.2E-04"},
        {"{0:##0.0E+0}", {12345.0}, "123.5E+2"},
        {"{0:0.###E+0}", {5.0}, "5E+0"},
        {"{0:0.0e-00}", {12345}, "1.2e04"},
        {"{0:0E0}", {1500}, "2E3"},
        {"{0:0.0Ex}", {5.0}, "5.0Ex"},
        // N: thousands grouped with ',', half away from zero
        {"{0:N0}", {1234567.5}, "1,234,568"},
        {"{0:N0}", {std::numeric_limits<std::int64_t>::max()}, "9,223,372,036,854,775,807"},
        {"{0:N0}", {std::numeric_limits<std::int64_t>::min()}, "-9,223,372,036,854,775,808"},
        {"{0:N0}", {std::numeric_limits<std::uint64_t>::max()}, "18,446,744,073,709,551,615"},
        {"{0:N0}", {-1234}, "-1,234"},
        {"{0:N0}", {999}, "999"},
        {"{0:N0}", {1000}, "1,000"},
        {"{0:N0}", {0}, "0"},
        {"{0:N0}", {2.5}, "3"},
        {"{0:N0}", {-2.5}, "-3"},
        {"{0:N0}", {-0.4}, "0"},
        {"{0:N0}", {1234567.5f}, "1,234,568"},
        {"{0:N0}", {12345678.0f}, "12,345,680"},
        {"{0:N0}%", {12.5f}, "13%"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:N}", {1234}, "1,234.00"},
        {"+{0:N0}", {12345}, "+12,345"},
        {"Lv.{0} ({1:N0})", {10, 12345.6}, "Lv.10 (12,346)"},
        // F
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F1}", {2.35}, "2.4"},
        {"{0:F1}", {0.15}, "0.2"},
        {"{0:F1}", {-2.25}, "-2.3"},
        {"{0:F1}", {1.0f}, "1.0"},
        {"{0:F1}", {0.1f}, "0.1"},
        {"{0:F10}", {0.1f}, "0.1000000000"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F0}", {1.5}, "2"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-0.5}, "-1"},
        {"{0:F0}/{1:F0}", {99.4f, 100.5f}, "99/101"},
        {"{0:F3}", {-5191.5625f}, "-5191.563"},
        {"{0}", {2167.0625f}, "2167.063"},
        {"{0:F2}", {1e20}, "100000000000000000000.00"},
        {"{0:F2}", {5}, "5.00"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:F}", {1.5}, "1.50"},
        {"{0:N1}", {nan}, "NaN"},
        // D, X, E, G, R
        {"{0:D2}", {5}, "05"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:D}", {-7}, "-7"},
        {"{0:X}", {255}, "FF"},
        {"{0:x8}", {255}, "000000ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {std::int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:E2}", {12345.0}, "1.23E+004"},
        {"{0:e}", {-0.5}, "-5.000000e-001"},
        {"{0:G3}", {12345.0}, "1.23E+04"},
        {"{0:G}", {0.0001}, "0.0001"},
        {"{0:R}", {0.1}, "0.1"},
        {"{0:R}", {1.0 / 3.0}, "0.33333333333333331"},
        {"{0:R}", {0.1f}, "0.1"},
        {"{0:R}", {-497.4f}, "-497.4"},
        {"{0:R}", {-1.953196e13f}, "-1.953196E+13"},
        {"{0:G17}", {0.1}, "0.10000000000000001"},
        {"{0:E20}", {1.0 / 3.0}, "3.33333333333333310000E-001"},
        // alignment
        {"{0,5}", {42}, "   42"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,4:00}", {7}, "  07"},
        {"[{0,3}]", {"가"}, "[  가]"},
        // braces
        {"{{{0}}}", {7}, "{7}"},
        {"{{0}}", {7}, "{0}"},
        {"}}{{", {}, "}{"},
        // specs that a bool or a text ignores
        {"{0:N0}", {"abc"}, "abc"},
        {"{0:00}", {true}, "True"},
        // malformed: the format text as it stands
        {"a } b", {1}, "a } b"},
        {"a { b", {1}, "a { b"},
        {"{0", {1}, "{0"},
        {"{0:N0", {1}, "{0:N0"},
        {"{}", {1}, "{}"},
        {"{x}", {1}, "{x}"},
        {"{ 0}", {1}, "{ 0}"},
        {"{1}", {1}, "{1}"},
        {"{0} and {1}", {1}, "{0} and {1}"},
        {"{0}", {}, "{0}"},
        {"{0:Q}", {5}, "{0:Q}"},
        {"{0:D2}", {2.5}, "{0:D2}"},
        {"{0:X}", {1.0f}, "{0:X}"},
        {"{0:R}", {5}, "{0:R}"},

        {"{0,}", {1}, "{0,}"},
        {"{0:a{b}", {1}, "{0:a{b}"},
        {"{99999999999}", {1}, "{99999999999}"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(text::FormatArgs(c.format, c.args), c.expected) << "format: " << c.format;
    }
    // Written over a used string, every case gives the same text.
    std::string reused = "a text left from the previous case, longer than any result";
    for (const FormatCase& c : cases) {
        text::FormatArgsInto(reused, c.format, c.args);
        EXPECT_EQ(reused, c.expected) << "format into a used string: " << c.format;
    }
}

TEST(FormatTest, FormatIntoKeepsTheStringsRoom) {
    std::string label;
    text::FormatInto(label, "Lv.{0} ({1:N0}/{2:N0})", 12, 123456, 1234567);
    EXPECT_EQ(label, "Lv.12 (123,456/1,234,567)");
    const char* const room = label.data();
    text::FormatInto(label, "Lv.{0} ({1:N0}/{2:N0})", 3, 7, 90);
    EXPECT_EQ(label, "Lv.3 (7/90)");
    text::FormatInto(label, "{0,6}|{1,-4}|", "ab", 5);
    EXPECT_EQ(label, "    ab|5   |");
    text::FormatInto(label, "{0} {", 1);  // malformed: the format text itself
    EXPECT_EQ(label, "{0} {");
    EXPECT_EQ(label.data(), room);
}

TEST(FormatTest, VariadicFormAcceptsEveryArgumentType) {
    const std::string owned = "name";
    const std::string_view view = "view";
    const char* pointer = "ptr";
    const char* null = nullptr;
    EXPECT_EQ(text::Format("{0}|{1}|{2}|{3}|{4}", owned, view, pointer, null, "lit"), "name|view|ptr||lit");
    EXPECT_EQ(text::Format("{0} {1} {2} {3}", std::int32_t{-1}, std::int64_t{-2}, std::uint32_t{3}, std::uint64_t{4}),
              "-1 -2 3 4");
    EXPECT_EQ(text::Format("{0} {1}", 1.5f, 2.5), "1.5 2.5");
    EXPECT_EQ(text::Format("{0:N0}", std::numeric_limits<std::int64_t>::max()), "9,223,372,036,854,775,807");
    EXPECT_EQ(text::Format("{0:00}", short{-3}), "-03");
    EXPECT_EQ(text::Format("{{}}"), "{}");
}

TEST(FormatTest, FloatArgumentPrintsItsOwnShortText) {
    // A float is formatted as a single, not as the double widened from it.
    EXPECT_EQ(text::Format("{0}", 0.01f), "0.01");
    EXPECT_EQ(text::Format("{0}", static_cast<double>(0.01f)), "0.00999999977648258");
}

}  // namespace

namespace {

// The integer formats labels use most ("{0}", "{0:N0}", "{0:00}") are written
// straight from the digits; the texts are those of the general path.
TEST(FormatTest, CommonIntegerFormatsGiveTheGeneralTexts) {
    const struct {
        const char* format;
        std::vector<text::FormatArg> args;
        const char* expected;
    } cases[] = {
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0:G}|{0:g}", {std::numeric_limits<std::int32_t>::min()}, "-2147483648|-2147483648"},
        {"{0}", {0}, "0"},
        {"{0:n0}", {-1000000}, "-1,000,000"},
        {"{0:N0}", {std::numeric_limits<std::uint32_t>::max()}, "4,294,967,295"},
        {"{0:0}", {0}, "0"},
        {"{0:0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0:00}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0:000000000000000000000000}", {-12}, "-000000000000000000000012"},
        // a placeholder format that is not zeros only keeps the general path
        {"{0:#0}", {5}, "5"},
        {"{0:00;(00)}", {-5}, "(05)"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::FormatArgs(c.format, c.args), c.expected) << c.format;
}

// Plain text is copied in runs, an item's format is read in place in the
// format text (copied only with doubled braces), and a fixed-point integer
// part runs on in zeros past the kept digits; these are the texts of the
// item-by-item reading.
TEST(FormatTest, TextRunsItemFormatsAndFixedPointIntegerParts) {
    const std::vector<FormatCase> cases = {
        // seven digits of a single, the integer part padded with zeros
        {"{0:N0}", {1234500.0f}, "1,234,500"},
        {"{0:N0}", {16777216.0f}, "16,777,220"},
        {"{0:N0}", {3.0e38f}, "300,000,000,000,000,000,000,000,000,000,000,000,000"},
        {"{0:N0}", {1e20}, "100,000,000,000,000,000,000"},
        {"{0:F0}", {1e20}, "100000000000000000000"},
        {"{0:N1}", {123456789012.0}, "123,456,789,012.0"},
        // rounded to seven digits first, then to the integer
        {"{0:N0}", {-2.4999996f}, "-3"},
        {"{0:N0}", {999999.5f}, "1,000,000"},
        {"{0:N0}", {12345.675f}, "12,346"},
        {"+{0:N0}", {4321.5f}, "+4,322"},
        // no integer digit, a sign only where a digit stays
        {"{0:N0}", {0.5f}, "1"},
        {"{0:N0}", {-0.3f}, "0"},
        {"{0:N0}", {-0.7f}, "-1"},
        {"{0:N2}", {0.004}, "0.00"},
        {"{0:F3}", {-0.0005}, "-0.001"},
        {"{0:F2}", {1e-5f}, "0.00"},
        // text runs around items, escaped braces, item formats with doubled braces
        {"금 {0:N0} 골드", {98765.4f}, "금 98,765 골드"},
        {"a}}b{{c", {}, "a}b{c"},
        {"{0:{{0}}}", {5}, "{5}"},
        {"{0 : N0}", {1000}, " N1000"},
        {"{0,0}|{1,-0}", {7, "x"}, "7|x"},
        {"{0,5:N0}|{1,-6:F1}|", {1234, 2.25}, "1,234|2.3   |"},
        {"{0:00}:{1:00}:{2:00}", {std::int64_t{-1}, std::int64_t{0}, std::int64_t{-5}}, "-01:00:-05"},
        {"{0:#,##0.00}", {1234.5f}, "1,234.50"},
        {"{0:0.0E+00}", {0.000123}, "1.2E-04"},
        // malformed: the format text itself
        {"{0:0}}}}", {5}, "{0:0}}}}"},
        {"{0:0}}", {5}, "{0:0}}"},
        {"{0:{}", {5}, "{0:{}"},
    };
    for (const auto& c : cases) EXPECT_EQ(text::FormatArgs(c.format, c.args), c.expected) << c.format;
}

}  // namespace
