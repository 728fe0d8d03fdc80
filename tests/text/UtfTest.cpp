/*
 * Checks the conversions between UTF-8 and UTF-16 and the two helpers that measure and cut UTF-8
 * text in UTF-16 units. Well-formed text must survive both directions, while malformed input on
 * either side turns into U+FFFD instead of failing. The length helper is held to the size of the
 * converted text, so the two must agree on malformed bytes as well.
 */
#include "text/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UtfTest, RoundTripsKoreanJapaneseAndOtherPlanes) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const std::vector<Case> cases = {
        {"", u""},
        {"abc", u"abc"},
        {"안녕하세요", u"안녕하세요"},
        {"こんにちは", u"こんにちは"},
        {"日本語テキスト", u"日本語テキスト"},
        {"[22ff22]용사[-] Lv.10", u"[22ff22]용사[-] Lv.10"},
        {"é€", u"é€"},
        {"😀가", u"😀가"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(text::Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
        EXPECT_EQ(text::Utf16Length(c.utf8), c.utf16.size()) << c.utf8;
    }
}

TEST(UtfTest, IllFormedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u16string expected;
    };
    // A sequence cut short after valid bytes gives one U+FFFD, as E4 B8 does. Where the second
    // byte is not allowed after the first, as in E0 80 AF, each byte gives its own. The split
    // literals stop a following letter from being read as part of the hex escape, and the explicit
    // lengths keep the embedded null.
    const std::vector<Case> cases = {
        {"\xFF", u"\uFFFD"},
        {"a\x80" "b", u"a\uFFFDb"},
        {"\xE4\xB8", u"\uFFFD"},              // truncated three-byte sequence
        {"\xE4\xB8" "a", u"\uFFFDa"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong form
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xEA\xB0\x80\xEA", u"가\uFFFD"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::Utf8ToUtf16(c.bytes), c.expected);
        EXPECT_EQ(text::Utf16Length(c.bytes), c.expected.size());
    }
}

TEST(UtfTest, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(text::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(text::Utf16ToUtf8(u"a" + std::u16string(1, char16_t(0xDC00)) + u"b"), "a\xEF\xBF\xBD" "b");
    // The first high surrogate has no partner and is replaced; the second pairs with DFFF to give
    // U+10FFFF, so a failed pairing must not swallow the unit after it.
    EXPECT_EQ(text::Utf16ToUtf8(std::u16string{char16_t(0xDBFF), char16_t(0xDBFF), char16_t(0xDFFF)}),
              "\xEF\xBF\xBD\xF4\x8F\xBF\xBF");
}

TEST(UtfTest, SubstringCountsUtf16UnitsAndStaysInBounds) {
    struct Case {
        const char* utf8;
        std::size_t start;
        std::size_t length;
        const char* expected;
    };
    // The emoji takes two units, so "b" starts at 3. A length of 1 at unit 1 cuts the pair in
    // half, and the lone half becomes U+FFFD. A start at or past the end gives an empty text, and
    // a length that is too long is cut to what remains.
    const std::vector<Case> cases = {
        {"안녕하세요", 1, 2, "녕하"},
        {"안녕하세요", 0, 5, "안녕하세요"},
        {"안녕하세요", 3, 100, "세요"},
        {"안녕하세요", 5, 1, ""},
        {"안녕하세요", 10, 2, ""},
        {"こんにちは", 2, 0, ""},
        {"a😀b", 1, 2, "😀"},
        {"a😀b", 1, 1, "\xEF\xBF\xBD"},
        {"a😀b", 3, 1, "b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::Utf16Substring(c.utf8, c.start, c.length), c.expected)
            << c.utf8 << " start " << c.start << " length " << c.length;
    }
}

}  // namespace
