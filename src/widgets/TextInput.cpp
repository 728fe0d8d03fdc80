/*
 * Every change of the value goes through SetValue, which cuts the text, returns early if nothing
 * changed, and only then notifies.
 */
#include "widgets/TextInput.h"

#include "text/Utf.h"

namespace widgets {

std::string TextInput::Limit(std::string value) const {
    if (m_characterLimit > 0 && text::Utf16Length(value) > static_cast<std::size_t>(m_characterLimit))
        return text::Utf16Substring(value, 0, static_cast<std::size_t>(m_characterLimit));
    return value;
}

void TextInput::SetValue(std::string value) {
    std::string limited = Limit(std::move(value));
    if (limited == m_value) return;
    m_value = std::move(limited);
    // Loops over a copy, so a receiver may add another one; the newcomer first hears the next
    // change.
    auto callbacks = m_onChange;
    for (auto& callback : callbacks) callback(m_value);
}

void TextInput::SetCharacterLimit(int limit) {
    m_characterLimit = limit < 0 ? 0 : limit;
    SetValue(m_value);
}

void TextInput::Submit() {
    auto callbacks = m_onSubmit;
    for (auto& callback : callbacks) callback(m_value);
}

}  // namespace widgets
