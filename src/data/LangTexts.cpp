#include "data/LangTexts.h"

namespace game {

const std::string& InLanguage(const LangTexts& texts, int languageIndex) {
    static const std::string kNone;
    if (languageIndex < 0 || languageIndex >= static_cast<int>(texts.size())) return kNone;
    return texts[static_cast<std::size_t>(languageIndex)];
}

}  // namespace game
