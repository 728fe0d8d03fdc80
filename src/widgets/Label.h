#pragma once
// A text label.  The text keeps its inline markup as given: colour tags
// "[rrggbb]" / "[rrggbbaa]" up to "[-]", style tags [b] [i] [u] [s] [sub] [sup]
// [c] [url=...] with their closing forms, and "\n" line breaks.  PlainText()
// is the text as read on screen, without the tags.  "[[]" is an escaped '['
// (a bracket that opens no tag), read on screen as '['.

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "text/Format.h"
#include "widgets/Widget.h"

namespace widgets {

class Label : public Widget {
public:
    const std::string& text() const { return m_text; }
    // Sets the text of a label that may be missing (nothing without one),
    // copied into the label's own buffer.
    static void SetTextOf(Label* label, std::string_view text) {
        if (label != nullptr) label->SetText(text);
    }
    // A copied text goes into the label's own buffer, which keeps its room:
    // redrawing a label with a text no longer than before allocates nothing.
    void SetText(const std::string& text) { m_text.assign(text); }
    void SetText(std::string&& text) { m_text = std::move(text); }
    void SetText(std::string_view text) { m_text.assign(text); }
    // GCC 12 (12.2 here), once this copy is inlined at -O2 and above into a
    // caller passing a short literal, reports an overlap of some 2^63 bytes at
    // negative offsets between the literal and the label's buffer (GCC bug
    // 105329, a false -Wrestrict in basic_string's replace).  The literal and
    // the buffer are distinct objects; the copy is sound.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    void SetText(const char* text) { m_text.assign(text); }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif
    // A composite-formatted text (text::Format) written into the label's own
    // buffer: redrawing with a text no longer than before allocates nothing.
    template <class... Args>
    void SetFormatted(std::string_view format, const Args&... args) {
        text::FormatInto(m_text, format, args...);
    }
    // Room for a text of that many bytes, for a label redrawn with texts of varying length.
    void Reserve(std::size_t bytes) { m_text.reserve(bytes); }

    static constexpr std::string_view kEscapedBracket = "[[]";

    // The text without markup tags; an unknown bracketed text stays as it is.
    std::string PlainText() const { return StripTags(m_text); }
    static std::string StripTags(std::string_view text);

    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }

    // Vertical colour gradient, applied over the label colour when enabled.
    bool applyGradient() const { return m_applyGradient; }
    void SetApplyGradient(bool apply) { m_applyGradient = apply; }
    const engine::Color& gradientTop() const { return m_gradientTop; }
    const engine::Color& gradientBottom() const { return m_gradientBottom; }
    void SetGradientTop(const engine::Color& c) { m_gradientTop = c; }
    void SetGradientBottom(const engine::Color& c) { m_gradientBottom = c; }

    // Outline / shadow colour.
    const engine::Color& effectColor() const { return m_effectColor; }
    void SetEffectColor(const engine::Color& c) { m_effectColor = c; }

    // The most lines shown; 0 for no limit.
    int maxLineCount() const { return m_maxLineCount; }
    void SetMaxLineCount(int lines) { m_maxLineCount = lines < 0 ? 0 : lines; }

private:
    std::string m_text;
    int m_fontSize = 20;
    bool m_applyGradient = false;
    engine::Color m_gradientTop = engine::Color::White();
    engine::Color m_gradientBottom{0.7f, 0.7f, 0.7f, 1};
    engine::Color m_effectColor = engine::Color::Black();
    int m_maxLineCount = 0;
};

}  // namespace widgets
