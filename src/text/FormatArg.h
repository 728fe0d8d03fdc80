#pragma once
// One argument of text::Format, its type erased: an integer (kept with its width and
// signedness), a single or double real, a bool, or a text (viewed, not copied: a
// FormatArg lives only for the Format call that holds it).

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/NumberFormatter.h"

namespace text {

class FormatArg {
public:
    FormatArg(bool value) : m_kind(Kind::Bool), m_bool(value) {}
    FormatArg(float value) : m_kind(Kind::Number), m_number(NumberFormatter::Value::Single(value)) {}
    FormatArg(double value) : m_kind(Kind::Number), m_number(NumberFormatter::Value::Double(value)) {}
    FormatArg(char value) : m_kind(Kind::Character), m_char(value) {}
    FormatArg(const char* value) : m_kind(Kind::Text), m_text(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(const std::string& value) : m_kind(Kind::Text), m_text(value) {}

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : m_kind(Kind::Number), m_number(FromInteger(value)) {}

    // Appends the argument's text under the format spec (the part after ':').
    // Bools and texts ignore the format specifier, as .NET does for arguments that are not
    // formattable.  False, with nothing appended, when the format specifier does not apply.
    bool AppendTo(std::string& out, std::string_view spec) const;

private:
    enum class Kind { Number, Bool, Character, Text };

    template <class T>
    static NumberFormatter::Value FromInteger(T value) {
        if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= 4) return NumberFormatter::Value::Int32(static_cast<std::int32_t>(value));
            else return NumberFormatter::Value::Int64(static_cast<std::int64_t>(value));
        } else {
            if constexpr (sizeof(T) <= 4) return NumberFormatter::Value::UInt32(static_cast<std::uint32_t>(value));
            else return NumberFormatter::Value::UInt64(static_cast<std::uint64_t>(value));
        }
    }

    Kind m_kind;
    NumberFormatter::Value m_number{};
    bool m_bool = false;
    char m_char = 0;
    std::string_view m_text;
};

}  // namespace text
