#pragma once
// .NET TryParse semantics under the invariant culture:
//  - white space (' ', '\t' .. '\r') may surround the number; nothing else may;
//  - integers: an optional leading '+' or '-', then decimal digits; a value outside
//    the type fails ("-0" is a valid unsigned zero);
//  - reals: optional sign, digits with optional ',' group separators before the
//    '.' decimal point, optional exponent ("1.5e-3"); "NaN", "Infinity" and
//    "-Infinity"; a value beyond the type's range fails, one too small reads as 0;
//  - bool: "True" or "False" in any letter case;
//  - on failure the result is false and the out value is 0 (false for bool).
// Parse<T>(s, fallback) never throws: it gives the fallback where TryParse fails.

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

namespace text {

namespace detail {

// The common text, plain decimal digits after at most a '-' (no white space,
// no '+'), and too few of them to overflow the type, read in one loop; false
// (and nothing read) for any other text, which the full reading then judges.
// Inline, as answers are read number by number.
template <class T>
bool ReadPlainInteger(std::string_view s, T& result) {
    constexpr std::size_t kSafeDigits = std::numeric_limits<T>::digits10;
    const bool negative = std::is_signed_v<T> && !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    if (s.empty() || s.size() > kSafeDigits) return false;
    std::uint64_t magnitude = 0;
    for (char c : s) {
        const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
        if (digit > 9) return false;
        magnitude = magnitude * 10 + digit;
    }
    result = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    return true;
}

// The full reading of every other text.
bool ParseInteger(std::string_view s, std::int32_t& result);
bool ParseInteger(std::string_view s, std::int64_t& result);
bool ParseInteger(std::string_view s, std::uint32_t& result);
bool ParseInteger(std::string_view s, std::uint64_t& result);

template <class T>
bool TryParseInteger(std::string_view s, T& result) {
    return ReadPlainInteger(s, result) || ParseInteger(s, result);
}

}  // namespace detail

inline bool TryParse(std::string_view s, std::int32_t& result) { return detail::TryParseInteger(s, result); }
inline bool TryParse(std::string_view s, std::int64_t& result) { return detail::TryParseInteger(s, result); }
inline bool TryParse(std::string_view s, std::uint32_t& result) { return detail::TryParseInteger(s, result); }
inline bool TryParse(std::string_view s, std::uint64_t& result) { return detail::TryParseInteger(s, result); }
bool TryParse(std::string_view s, float& result);
bool TryParse(std::string_view s, double& result);
bool TryParse(std::string_view s, bool& result);

template <class T>
T Parse(std::string_view s, T fallback = T{}) {
    T value{};
    return TryParse(s, value) ? value : fallback;
}

}  // namespace text
