#include "data/LangTexts.h"

namespace game {

const std::string& InLanguage(const LangTexts& texts, int languageIndex) {
    static const std::string kNone;
    // A player who has chosen no language (-1) reads the fourth column.
    if (languageIndex == -1) return texts.back();
    if (languageIndex < 0 || languageIndex >= static_cast<int>(texts.size())) return kNone;
    return texts[static_cast<std::size_t>(languageIndex)];
}

}  // namespace game
