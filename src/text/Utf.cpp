/*
 * Converts between UTF-8 and UTF-16, and measures or cuts UTF-8 text in UTF-16 units. All reading
 * of UTF-8 goes through one decoder, which turns ill-formed input into U+FFFD instead of failing,
 * so the measured length matches the converted text. Cutting converts to UTF-16, takes the range
 * and converts back.
 */
#include "text/Utf.h"

#include <algorithm>

namespace text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos` and advances past it; an ill-formed sequence
// gives U+FFFD and advances past its maximal valid prefix (at least one byte).
char32_t DecodeOne(std::string_view s, std::size_t& pos) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // checks below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    int needed;
    char32_t cp;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 could only start overlong forms, so they fall to the last branch with stray
    // continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return kReplacement;
    }
    for (int k = 0; k < needed; ++k) {
        if (pos >= s.size()) return kReplacement;
        const unsigned char b = byte(pos);
        const unsigned char lo = k == 0 ? low : 0x80;
        const unsigned char hi = k == 0 ? high : 0xBF;
        // The offending byte is not consumed and is read next as a lead: E2 82 41 gives U+FFFD,
        // then 'A'.
        if (b < lo || b > hi) return kReplacement;
        // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        ++pos;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as no byte yields more than one unit; four bytes make at most a pair.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = DecodeOne(utf8, pos);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper and lower ten bits give D83D and DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A unit needs at most three bytes, and a surrogate pair takes four for its two units.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // An unpaired surrogate has no UTF-8 form; the unit after it is still read on its own.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) length += DecodeOne(utf8, pos) >= 0x10000 ? 2 : 1;
    return length;
}

std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
    const std::u16string units = Utf8ToUtf16(utf8);
    // Also keeps the subtraction below from wrapping around.
    if (start >= units.size()) return {};
    const std::size_t count = std::min(length, units.size() - start);
    // A cut through a surrogate pair leaves half of it, which comes back as U+FFFD.
    return Utf16ToUtf8(std::u16string_view(units).substr(start, count));
}

}  // namespace text
