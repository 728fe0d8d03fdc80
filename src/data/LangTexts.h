#pragma once
// Texts kept in language columns: Korean, English, Japanese and a fourth, in
// that order.  One rule picks the column for the player's language index.

#include <array>
#include <cstddef>
#include <string>

namespace game {

using LangTexts = std::array<std::string, 4>;

// The column of a language index among columnCount columns (at least one): the
// index itself; -1 (no language chosen) the fourth column; a column the list
// does not have, the first.
std::size_t LanguageColumn(int languageIndex, std::size_t columnCount);

// The entry of a per-language list (names, talks, messages) at a language index.
template <class T, std::size_t N>
const T& InLanguage(const std::array<T, N>& columns, int languageIndex) {
    static_assert(N > 0, "a text kept in no language");
    return columns[LanguageColumn(languageIndex, N)];
}

}  // namespace game
