#include "core/TypedText.h"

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

}  // namespace game
