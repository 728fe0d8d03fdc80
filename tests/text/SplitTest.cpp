/*
 * Pins the string helpers: splitting on one separator or on a set, joining, replacing, trimming,
 * searching and changing case. Split and Join are held to be inverses for a single separator,
 * which works only because empty pieces are kept. The tests run tables or single calls and share
 * no state.
 */
#include "text/Split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::string>;

// The count of pieces is one more than that of separators: "a,,b," has three commas and gives four
// pieces, and an empty input gives one empty piece.
TEST(SplitTest, KeepsEmptyPiecesLikeStringSplit) {
    struct Case {
        const char* input;
        char separator;
        Pieces expected;
    };
    const std::vector<Case> cases = {
        {"", ',', {""}},
        {"a", ',', {"a"}},
        {"a,b", ',', {"a", "b"}},
        {"a,,b,", ',', {"a", "", "b", ""}},
        {",", ',', {"", ""}},
        {",a", ',', {"", "a"}},
        {"1|2||3", '|', {"1", "2", "", "3"}},
        {"x;y;", ';', {"x", "y", ""}},
        {"가,나다,라", ',', {"가", "나다", "라"}},
        {"a b", ',', {"a b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::Split(c.input, c.separator), c.expected) << "input: " << c.input;
        const std::vector<std::string_view> views = text::SplitViews(c.input, c.separator);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.expected) << "input: " << c.input;
        // Joining the pieces again gives the input back.
        EXPECT_EQ(text::Join(text::Split(c.input, c.separator), std::string(1, c.separator)), c.input);
    }
}

// An empty set stands for white space. Each separator cuts by itself, so "\r\n" leaves an empty
// piece between its two characters.
TEST(SplitTest, SplitsOnAnyOfSeveralSeparators) {
    struct Case {
        const char* input;
        const char* separators;
        Pieces expected;
    };
    const std::vector<Case> cases = {
        {"a;b|c", ";|", {"a", "b", "c"}},
        {"a;|b", ";|", {"a", "", "b"}},
        {"a b\tc\r\nd", "", {"a", "b", "c", "", "d"}},
        {"abc", "xyz", {"abc"}},
        {"", ";|", {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::Split(c.input, std::string_view(c.separators)), c.expected) << "input: " << c.input;
    }
}

TEST(SplitTest, JoinReplaceAndTrim) {
    EXPECT_EQ(text::Join({}, ","), "");
    EXPECT_EQ(text::Join({"1", "0", "1"}, ","), "1,0,1");

    struct ReplaceCase {
        const char* input;
        const char* from;
        const char* to;
        const char* expected;
    };
    // Matches are taken from left to right without overlap, and the output is not searched again:
    // "aaaa" with "aa" to "a" gives "aa", not "a". An empty search text changes nothing.
    const std::vector<ReplaceCase> replaces = {
        {"aaa", "a", "b", "bbb"},
        {"aaaa", "aa", "a", "aa"},
        {"abc", "", "x", "abc"},
        {"abc", "b", "", "ac"},
        {"abc", "abcd", "x", "abc"},
        {"[22ff22]이름[-]", "[-]", "", "[22ff22]이름"},
        {"{0} and {0}", "{0}", "10", "10 and 10"},
    };
    for (const ReplaceCase& c : replaces) {
        EXPECT_EQ(text::Replace(c.input, c.from, c.to), c.expected) << "input: " << c.input;
    }

    EXPECT_EQ(text::Trim("  a b \t"), "a b");
    EXPECT_EQ(text::Trim("\r\n"), "");
    EXPECT_EQ(text::TrimStart("  a "), "a ");
    EXPECT_EQ(text::TrimEnd("  a "), "  a");
    // The second argument replaces white space as what to strip, and the whole run at the end
    // goes, not just one character.
    EXPECT_EQ(text::TrimEnd("1,2,,", ","), "1,2");
    EXPECT_EQ(text::Trim("--a-b--", "-"), "a-b");
}

// Searches are case-sensitive, and an empty text is found in any other. A prefix or suffix longer
// than the text gives false.
TEST(SplitTest, SearchesAndCase) {
    EXPECT_TRUE(text::Contains("charindex=3", "charindex"));
    EXPECT_FALSE(text::Contains("CharIndex", "charindex"));
    EXPECT_TRUE(text::Contains("abc", ""));
    EXPECT_TRUE(text::StartsWith("GameTable/CHT", "GameTable/"));
    EXPECT_FALSE(text::StartsWith("Game", "GameTable/"));
    EXPECT_TRUE(text::EndsWith("file.txt", ".txt"));
    EXPECT_FALSE(text::EndsWith("txt", "file.txt"));
    // Case changes reach the ASCII letters and leave the Korean one as it is.
    EXPECT_EQ(text::ToLower("AbC가Z"), "abc가z");
    EXPECT_EQ(text::ToUpper("abc가z"), "ABC가Z");
}

}  // namespace
