/*
 * Removes markup from text in one pass from left to right, copying whatever is not a recognised
 * tag.
 */
#include "widgets/Label.h"

#include <array>
#include <cctype>

namespace widgets {

namespace {

bool IsHex(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Whether the text between '[' and ']' is a markup tag.
bool IsTag(std::string_view inner) {
    static constexpr std::array<std::string_view, 16> kStyleTags = {
        "-", "b", "/b", "i", "/i", "u", "/u", "s", "/s", "sub", "/sub", "sup", "/sup", "c", "/c", "/url"};
    // Six or eight hex digits count in either case, so "[facade]" is a tag; style tags must match
    // exactly, so "[B]" is not.
    if ((inner.size() == 6 || inner.size() == 8) && IsHex(inner)) return true;
    for (auto tag : kStyleTags)
        if (inner == tag) return true;
    return inner.starts_with("url=");
}

}  // namespace

std::string Label::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Tested before tags, so an escaped bracket never opens one.
        if (text.substr(i, kEscapedBracket.size()) == kEscapedBracket) {
            out.push_back('[');
            i += kEscapedBracket.size();
            continue;
        }
        if (text[i] == '[') {
            std::size_t close = text.find(']', i + 1);
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // An unmatched '[' is copied alone and scanning resumes right after it: "[a[b]c" becomes
        // "[ac".
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

}  // namespace widgets
