#pragma once
// A text input field.  The value is UTF-8; the character limit counts UTF-16
// units as the platform's text fields do (0 = no limit), and a longer value is
// cut to it.  Change receivers run whenever the value changes (typing or code);
// submit receivers run when the player submits (Submit).

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace widgets {

class TextInput : public engine::Component {
public:
    const std::string& value() const { return m_value; }
    void SetValue(std::string value);

    int characterLimit() const { return m_characterLimit; }
    // Also cuts the current value to the new limit.
    void SetCharacterLimit(int limit);

    // The hint shown while the value is empty.
    const std::string& defaultText() const { return m_defaultText; }
    void SetDefaultText(std::string text) { m_defaultText = std::move(text); }

    // The player types text at the end of the value (cut to the limit).
    void Type(const std::string& typed) { SetValue(m_value + typed); }
    // The player submits the value.
    void Submit();

    void AddOnChange(std::function<void(const std::string&)> callback) { m_onChange.push_back(std::move(callback)); }
    void AddOnSubmit(std::function<void(const std::string&)> callback) { m_onSubmit.push_back(std::move(callback)); }

private:
    std::string Limit(std::string value) const;

    std::string m_value;
    std::string m_defaultText;
    int m_characterLimit = 0;
    std::vector<std::function<void(const std::string&)>> m_onChange;
    std::vector<std::function<void(const std::string&)>> m_onSubmit;
};

}  // namespace widgets
