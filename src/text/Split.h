#pragma once
// The C# string helpers game code leans on, over UTF-8 std::strings (separators,
// trim sets and case mapping are ASCII, which is all the game's data uses).

#include <string>
#include <string_view>
#include <vector>

namespace text {

// C# String.Split: every separator cuts, empty pieces are kept.
//   "" -> {""},  "a,,b," -> {"a", "", "b", ""}
std::vector<std::string> Split(std::string_view s, char separator);
// Cuts at any of the separator characters; no separators means white space.
std::vector<std::string> Split(std::string_view s, std::string_view separators);
// The same cut as Split(s, separator), as views into s: no piece is copied, so
// the pieces live only as long as the text they view.
std::vector<std::string_view> SplitViews(std::string_view s, char separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Every occurrence of `from`, left to right, without overlap; an empty `from`
// changes nothing.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);

// White space is ' ', '\t', '\n', '\v', '\f', '\r'.
std::string Trim(std::string_view s);
std::string TrimStart(std::string_view s);
std::string TrimEnd(std::string_view s);
// Removes any of the given characters from both ends / the end (C# Trim(chars)).
std::string Trim(std::string_view s, std::string_view characters);
std::string TrimEnd(std::string_view s, std::string_view characters);

bool Contains(std::string_view s, std::string_view part);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);

}  // namespace text
