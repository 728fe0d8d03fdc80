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
#include <string_view>

namespace text {

bool TryParse(std::string_view s, std::int32_t& result);
bool TryParse(std::string_view s, std::int64_t& result);
bool TryParse(std::string_view s, std::uint32_t& result);
bool TryParse(std::string_view s, std::uint64_t& result);
bool TryParse(std::string_view s, float& result);
bool TryParse(std::string_view s, double& result);
bool TryParse(std::string_view s, bool& result);

template <class T>
T Parse(std::string_view s, T fallback = T{}) {
    T value{};
    return TryParse(s, value) ? value : fallback;
}

}  // namespace text
