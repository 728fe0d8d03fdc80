#pragma once
// The rule for text a player types and text other players typed.
//
// Answers separate records with '&' and fields with '`', so a typed text that
// carries either would break every answer it is later sent back in: such a
// text is refused before it is sent (the window shows its refusal box).
// Text that other players typed is shown through EscapeMarkup, so that a
// colour tag in a nickname or a chat line is shown as it was typed and cannot
// recolour or close the label's own markup.

#include <string>
#include <string_view>

namespace game {

class TypedText {
public:
    TypedText() = delete;

    static constexpr std::string_view kAnswerSeparators = "&`";

    // Whether the text carries one of the answer separators.
    static bool HasAnswerSeparator(std::string_view text) {
        return text.find_first_of(kAnswerSeparators) != std::string_view::npos;
    }
    // Whether the text may be sent: no answer separator in it.
    static bool IsSendable(std::string_view text) { return !HasAnswerSeparator(text); }

    // The text with every '[' that could open a markup tag made inert: "[" is
    // written "[[]", which the label shows as a plain '['.
    static std::string EscapeMarkup(std::string_view text);

    // A chat line as a client composed it, made safe to show.  Its leading
    // board tag ("[F06EAA][길드][-]"), the one colour the line format gives,
    // is kept; every other '[' is made inert.  A '[' already written inert
    // ("[[]") stays as it is: older clients escaped the names and texts they
    // put in a line before sending it, and their lines show as they did.
    // (This client sends the line as typed.)
    static std::string EscapeChatLine(std::string_view line);
};

}  // namespace game
