/*
 * Turns a language index into a column number within the list.
 */
#include "data/LangTexts.h"

namespace game {

namespace {
constexpr int kNoLanguage = -1;
constexpr std::size_t kNoLanguageColumn = 3;
}  // namespace

std::size_t LanguageColumn(int languageIndex, std::size_t columnCount) {
    // With three columns, -1 asks for column 3 and falls back to 0.
    const std::size_t column =
        languageIndex == kNoLanguage ? kNoLanguageColumn : static_cast<std::size_t>(languageIndex);
    return languageIndex >= kNoLanguage && column < columnCount ? column : 0;
}

}  // namespace game
