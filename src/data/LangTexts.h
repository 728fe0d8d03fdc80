#pragma once
// A text kept in the four language columns of a table: Korean, English, Japanese
// and a fourth, in that order.  Shown at the player's language index.

#include <array>
#include <string>

namespace game {

using LangTexts = std::array<std::string, 4>;

// The text at a language index; -1 (no language chosen) gives the fourth column,
// any other index outside the four columns the empty text.
const std::string& InLanguage(const LangTexts& texts, int languageIndex);

}  // namespace game
