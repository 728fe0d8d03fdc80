/*
 * Pins down how raw table cells become ints, colours, text lines, talk lines and buffs. The
 * parsers that fill a caller's destination return false on bad input and leave it as it was, so an
 * empty cell, which succeeds, can be told from a broken one. On success DotSplit and
 * StringParser_ForCTT replace the list, while LoadBuffEffect adds to it.
 */
#include "data/CellParsers.h"

#include <gtest/gtest.h>

#include "data/HeroRows.h"
#include "data/ItemRows.h"

namespace game {
namespace {

// An empty cell is an empty list, but an empty piece is an error, so the trailing comma in "1,2,"
// fails. 2147483648 is one above the largest int and is refused rather than clamped.
TEST(CellParsersTest, DotSplitReadsCommaListsAndRefusesBadPieces) {
    struct Case {
        const char* source;
        bool ok;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"", true, {}},
        {"7", true, {7}},
        {"1,2,3", true, {1, 2, 3}},
        {"-1,+2,0", true, {-1, 2, 0}},
        {"1,,2", false, {}},
        {"1,2,", false, {}},
        {"1;2", false, {}},
        {"x", false, {}},
        {"2147483648", false, {}},
    };
    for (const Case& c : cases) {
        // The 99 must vanish on success, even for an empty cell, and survive a failure.
        std::vector<int> dest = {99};
        EXPECT_EQ(CellParsers::DotSplit(dest, c.source), c.ok) << c.source;
        if (c.ok)
            EXPECT_EQ(dest, c.values) << c.source;
        else
            EXPECT_EQ(dest, std::vector<int>{99}) << "a failed parse leaves the list: " << c.source;
    }
}

// The count is an upper limit, not a demand: "4" with count 3 gives one value, and count 0
// succeeds with none. A bad piece matters only inside the limit, so "1,x,3" with count 2 fails.
TEST(CellParsersTest, DotSplitWithACountReadsOnlyTheFirstPieces) {
    struct Case {
        const char* source;
        std::size_t count;
        bool ok;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"", 2, true, {}},
        {"1,2,3", 2, true, {1, 2}},
        {"1,2,x", 2, true, {1, 2}},  // the piece past the count is not read
        {"1,x,3", 2, false, {}},
        {"1,,3", 3, false, {}},
        {"4", 3, true, {4}},
        {"1,2", 0, true, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> dest = {99};
        EXPECT_EQ(CellParsers::DotSplit(dest, c.source, c.count), c.ok) << c.source << " " << c.count;
        EXPECT_EQ(dest, c.ok ? c.values : std::vector<int>{99}) << c.source << " " << c.count;
    }
}

// Fewer than three pieces is no failure: the colour is overwritten with all zeros, alpha included.
// From three pieces on alpha is 255, and a fourth piece is ignored, so "1,2,3,4" does not get
// alpha 4. Values outside 0 to 255 are refused, not wrapped.
TEST(CellParsersTest, DotSplitColorNeedsThreePiecesOfBytes) {
    struct Case {
        const char* source;
        bool ok;
        Color32 colour;
    };
    const Case cases[] = {
        {"255,128", true, {0, 0, 0, 0}},
        {"255,128,0", true, {255, 128, 0, 255}},
        {"1,2,3,4", true, {1, 2, 3, 255}},
        {"", true, {0, 0, 0, 0}},
        {"256,0,0", false, {9, 9, 9, 9}},
        {"-1,0,0", false, {9, 9, 9, 9}},
        {"a,b,c", false, {9, 9, 9, 9}},
    };
    for (const Case& c : cases) {
        Color32 dest{9, 9, 9, 9};
        EXPECT_EQ(CellParsers::DotSplitColor(dest, c.source), c.ok) << c.source;
        EXPECT_EQ(dest, c.colour) << c.source;
    }
}

// Quotes go before lengths are judged, so a quoted x counts as one character and is dropped. Both
// the newline and '|' split lines here, while ';' does not.
TEST(CellParsersTest, StringParserDropsQuotesAndShortLines) {
    struct Case {
        const char* source;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"\"a\nbb\nc\"", {"bb"}},
        {"", {}},
        {"speech=hi|face=2", {"speech=hi", "face=2"}},
        {"가\n나다", {"나다"}},  // one character, however many bytes, is dropped
        {"one;two", {"one;two"}},
        {"\"\"\n\"\"x\"\"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(CellParsers::StringParser(c.source), c.lines) << c.source;
}

TEST(CellParsersTest, StringParserForCTTReadsTypeAndMessagePerLine) {
    std::vector<CharTalk> talks;
    ASSERT_TRUE(CellParsers::StringParser_ForCTT(talks, "\"-1^Hello\n3^Hi\""));
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].m_CharTypeIndex, -1);
    EXPECT_EQ(talks[0].m_Message, "Hello");
    EXPECT_EQ(talks[1].m_CharTypeIndex, 3);
    EXPECT_EQ(talks[1].m_Message, "Hi");

    // Here ';' does split. The one-character "x" is dropped before it could fail for lacking a
    // type, and text after a second '^' is ignored.
    ASSERT_TRUE(CellParsers::StringParser_ForCTT(talks, "2^a;x;0^b^ignored"));
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1].m_Message, "b");

    // Both lines are too short to count, so the parse succeeds and clears the earlier talks.
    ASSERT_TRUE(CellParsers::StringParser_ForCTT(talks, "a\nb"));
    EXPECT_TRUE(talks.empty());

    // The last case starts with a good line, showing that one bad line discards the whole parse.
    for (const char* bad : {"Hello", "x^Hello", "1^a\nno type"}) {
        talks = {CharTalk{5, "kept"}};
        EXPECT_FALSE(CellParsers::StringParser_ForCTT(talks, bad)) << bad;
        ASSERT_EQ(talks.size(), 1u) << bad;
    }
}

// Each pair is index, then value, and the value is multiplied by the index's scale: "3,10" gives
// 10 * 0.5 = 5 and "11,10" gives 10 * 0.2 = 2.
TEST(CellParsersTest, LoadBuffEffectScalesValuesByBuffIndex) {
    std::vector<MaterialMixTable_BuffInfo> buffs;
    ASSERT_TRUE(CellParsers::LoadBuffEffect(buffs, "3,10^11,10^28,10^20,10"));
    ASSERT_EQ(buffs.size(), 4u);
    const float expected[] = {5, 2, 10, 1};
    const int indexes[] = {3, 11, 28, 20};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(buffs[i].m_BuffIndex, indexes[i]);
        EXPECT_FLOAT_EQ(buffs[i].m_EffectValue, expected[i]);
    }
    // Appends; the empty text adds nothing.
    ASSERT_TRUE(CellParsers::LoadBuffEffect(buffs, ""));
    ASSERT_TRUE(CellParsers::LoadBuffEffect(buffs, "24,4.5"));
    ASSERT_EQ(buffs.size(), 5u);
    EXPECT_FLOAT_EQ(buffs[4].m_EffectValue, 2.25f);
    // A bad pair adds nothing at all.
    EXPECT_FALSE(CellParsers::LoadBuffEffect(buffs, "1,1^22"));
    EXPECT_FALSE(CellParsers::LoadBuffEffect(buffs, "1,1^x,2"));
    // Both refused texts began with the valid pair "1,1", so the size also proves that no partial
    // result was added.
    EXPECT_EQ(buffs.size(), 5u);
}

// Every scaled range is tested at both ends and just outside them, so a bound moved by one fails:
// 2 to 5 and 24 to 27 halve, 10 to 13 give a fifth, 18 to 21 a tenth. Other indexes, a negative
// one included, keep the value unchanged.
TEST(CellParsersTest, BuffScaleCoversEveryIndexRange) {
    struct Case {
        int index;
        float scale;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 0.5f}, {5, 0.5f}, {6, 1}, {9, 1}, {10, 0.2f}, {13, 0.2f}, {14, 1},
                          {17, 1}, {18, 0.1f}, {21, 0.1f}, {22, 1}, {23, 1}, {24, 0.5f}, {27, 0.5f}, {28, 1},
                          {40, 1}, {-3, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CellParsers::BuffEffectScale(c.index), c.scale) << c.index;
}

TEST(CellParsersTest, NarrowingStaysInsideTheIntRange) {
    EXPECT_EQ(CellParsers::TruncateToInt(2.9f), 2);
    EXPECT_EQ(CellParsers::TruncateToInt(-2.9f), -2);
    // Casting a float beyond the int range is undefined in C++, so the result has to be the
    // nearest limit.
    EXPECT_EQ(CellParsers::TruncateToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(CellParsers::TruncateToInt(-1e20f), std::numeric_limits<int>::min());
    // The low 32 bits of this value are all zero, so plain narrowing would typically give 0
    // instead of the maximum.
    EXPECT_EQ(CellParsers::ClampToInt(std::int64_t{1} << 40), std::numeric_limits<int>::max());
    EXPECT_EQ(CellParsers::ClampToInt(-5), -5);
}

}  // namespace
}  // namespace game
