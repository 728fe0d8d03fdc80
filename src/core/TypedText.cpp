/*
 * Makes typed text display as written by replacing each '[' that could open label markup with the
 * label's escaped bracket. EscapeMarkup treats the whole text as raw, while EscapeChatLine spares
 * a leading board tag and brackets already escaped.
 */
#include "core/TypedText.h"

#include <cctype>

#include "widgets/Label.h"

namespace game {

std::string TypedText::EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[')
            out += widgets::Label::kEscapedBracket;
        else
            out.push_back(c);
    }
    return out;
}

namespace {

// The length of a leading board tag "[RRGGBB][board][-]", or 0.
std::size_t BoardTagLength(std::string_view line) {
    constexpr std::size_t kColourTagLength = 8;  // "[RRGGBB]"
    constexpr std::string_view kColourEnd = "[-]";
    if (line.size() < kColourTagLength || line[0] != '[' || line[kColourTagLength - 1] != ']') return 0;
    for (std::size_t i = 1; i + 1 < kColourTagLength; ++i)
        if (std::isxdigit(static_cast<unsigned char>(line[i])) == 0) return 0;
    // The length is tested first so that the index after the colour tag exists.
    if (line.size() <= kColourTagLength || line[kColourTagLength] != '[') return 0;
    // Stopping at either bracket rejects a '[' inside the board name.
    const std::size_t boardEnd = line.find_first_of("[]", kColourTagLength + 1);
    if (boardEnd == std::string_view::npos || line[boardEnd] != ']') return 0;
    if (line.substr(boardEnd + 1, kColourEnd.size()) != kColourEnd) return 0;
    // For "[FF0000][Notice][-]hi" boardEnd is 15, so the length is 15 + 1 + 3 = 19.
    return boardEnd + 1 + kColourEnd.size();
}

}  // namespace

std::string TypedText::EscapeChatLine(std::string_view line) {
    const std::size_t kept = BoardTagLength(line);
    std::string out(line.substr(0, kept));
    const std::string_view inert = widgets::Label::kEscapedBracket;
    for (std::size_t i = kept; i < line.size(); ++i) {
        // Tested before the plain '[' so that an escaped bracket is copied whole and not escaped
        // again.
        if (line.substr(i, inert.size()) == inert) {
            out += inert;
            // The loop's own increment supplies the last step.
            i += inert.size() - 1;
        } else if (line[i] == '[') {
            out += inert;
        } else {
            out.push_back(line[i]);
        }
    }
    return out;
}

}  // namespace game
