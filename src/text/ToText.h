#pragma once
// The default texts .NET Framework / Mono gives numbers and bools (what C#'s
// ToString() and "{0}" print), under the invariant culture.
//   float:  up to 7 significant digits ("G7"): 0.1f -> "0.1", 1e-5f -> "1E-05",
//           1e7f -> "1E+07", NaN -> "NaN", infinities "Infinity" / "-Infinity".
//   double: up to 15 significant digits ("G15").
// Scientific form is used when the decimal exponent is below -5 or reaches the
// digit count; zero never prints a sign.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Split.h"

namespace text {

std::string ToString(float value);
std::string ToString(double value);
std::string ToString(bool value);  // "True" / "False"
std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, std::int64_t> &&
             !std::same_as<T, std::uint64_t>)
std::string ToString(T value) {
    if constexpr (std::is_signed_v<T>) return ToString(static_cast<std::int64_t>(value));
    else return ToString(static_cast<std::uint64_t>(value));
}

// The values as ToString prints them, joined by the separator: {3, 0, 12} and
// "," give "3,0,12".
template <class Values>
std::string JoinValues(const Values& values, std::string_view separator) {
    std::vector<std::string> pieces;
    for (const auto& value : values) pieces.push_back(ToString(value));
    return Join(pieces, separator);
}

}  // namespace text
