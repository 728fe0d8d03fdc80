#pragma once
// UTF-8 <-> UTF-16 conversion and C# string lengths.  Game texts are UTF-8
// std::strings; a C# string counts UTF-16 code units, so lengths and substrings
// that the game measures (input limits, cut-off names) go through these.
// Ill-formed input never fails: each maximal ill-formed subsequence of UTF-8,
// and each unpaired UTF-16 surrogate, becomes U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// The C# Length of the text: its count of UTF-16 code units.
std::size_t Utf16Length(std::string_view utf8);

// C# Substring(start, length) counted in UTF-16 units, clamped to the text
// instead of throwing.  A cut through a surrogate pair leaves U+FFFD.
std::string Utf16Substring(std::string_view utf8, std::size_t start, std::size_t length);

}  // namespace text
