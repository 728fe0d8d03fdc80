/*
 * Turns game values into display texts and colours, and checks or converts text that comes from
 * players, files and the server. The functions keep no changing state; those that depend on the
 * running game read the language, the party level and the bad-word list through Main. Each of
 * these reads has a fallback (index 0, level 0, an empty list), so the helpers also work before
 * those managers exist.
 */
#include "ui/CommonFuctions.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/Main.h"
#include "core/TypedText.h"
#include "data/CharacterManager.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/LangTexts.h"
#include "data/UserData.h"
#include "platform/DateTimeParser.h"
#include "text/Format.h"
#include "text/ToText.h"
#include "ui/Vesk_ButtonDisableLink.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {

namespace {

// Ascending order matters to AnalyticsNearValue: on a tie the earlier base wins, which for a
// positive unit is the smaller product.
constexpr std::array<std::int64_t, 25> kNearValueBases = {
    1, 2, 3, 4, 5, 7, 10, 15, 25, 34, 50, 70, 100, 150, 200, 400, 600, 1000, 1500, 2000, 2500, 5000, 10000, 100000, 1000000,
};

// Indexed by grade - 1, so grade 1 takes the first entry; GetGradeColor takes its upper limit from
// the size of this table.
constexpr std::array<const char*, 11> kGradeColors = {
    "695346", "008D00", "0068CE", "EF6500", "A31AA9", "A80023", "00AEC4", "F1B200", "E000EC", "EE2C00", "F53400",
};

// Equipment slot -> BuffArrayType number, per hero class (Knight, Archer, Magician, Healer).
constexpr int kArmyTypeBuffIndex[4][4] = {
    {24, 22, 28, 18},
    {11, 25, 3, 19},
    {12, 4, 26, 20},
    {27, 21, 5, 13},
};

// Date texts are Korean time; 1970-01-01 09:00:00 there is the Unix epoch.
constexpr std::int64_t kKoreanEpochOffset = 9 * 3600;

// An empty word would be found in every message, so the list must not hold one; ReadBadmentList
// drops empty lines for that reason.
bool ContainsListedWord(std::string_view message, const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (message.find(word) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

std::string CommonFuctions::GetUnionClanName(std::string_view unionName, std::string_view clanName) {
    // Both names were typed by players: their brackets are shown, never read as markup.
    if (unionName.empty()) return TypedText::EscapeMarkup(clanName);
    return text::Format("[22ff22][{0}][-]{1}", TypedText::EscapeMarkup(unionName), TypedText::EscapeMarkup(clanName));
}

std::string CommonFuctions::GetUnionName(std::string_view unionName) {
    if (unionName.empty()) return {};
    return text::Format("[22ff22][{0}][-]", TypedText::EscapeMarkup(unionName));
}

std::string CommonFuctions::GetRuneGradeName(int grade) {
    switch (grade) {
        case 1:
            return "[AA9D8E]하급[-] ";
        case 2:
            return "[F89A4C]중급[-] ";
        case 3:
            return "[FFEF59]상급[-] ";
        default:
            return {};
    }
}

std::string CommonFuctions::GetRuneFullName(const RuneTable& rune) {
    return text::Format("{0} {1}", GetRuneGradeName(rune.RuneGrade), InLanguage(rune.m_Name, SelectedLanguageIndex()));
}

// The explanation text is itself the format string: the value is wrapped in its colour markup
// first and then put in place of {0}.
std::string CommonFuctions::GetRuneExpName(const RuneTable& rune) {
    const std::string value = text::Format("[22ff22]{0}[-]", rune.RuneEffectsValue);
    return text::Format(InLanguage(rune.m_Explain, SelectedLanguageIndex()), value);
}

std::string CommonFuctions::GetGradeColor(int grade) {
    if (grade < 1 || grade > static_cast<int>(kGradeColors.size())) return "FFFFFF";
    return kGradeColors[static_cast<std::size_t>(grade - 1)];
}

Color32 CommonFuctions::GetLevelDiffEnemyLevelColor(int enemyLevel) { return GetLevelDiffColor(PartyLevel(), enemyLevel); }

Color32 CommonFuctions::GetLevelDiffColor(int partyLevel, int enemyLevel) {
    // Widened to 64 bits before subtracting, so that levels of opposite sign cannot overflow int.
    const std::int64_t difference = static_cast<std::int64_t>(partyLevel) - enemyLevel;
    const std::int64_t distance = difference < 0 ? -difference : difference;
    // Each level of distance takes 25 off the tint: 4 levels give 155, 10 give 5. Beyond 10 it
    // stays at 5, which keeps the value within a byte. Party level 14 against enemy level 10 gives
    // {155, 255, 155}; equal levels give 255 and so white from the red branch.
    const auto tint = static_cast<std::uint8_t>(distance <= 10 ? 255 - 25 * distance : 5);
    if (difference >= 1) return Color32{tint, 255, tint, 255};
    return Color32{255, tint, tint, 255};
}

void CommonFuctions::ActiveSubBtnState(widgets::Button* button) {
    if (button == nullptr) return;
    const engine::Color colour = button->isEnabled() ? engine::Color(1, 1, 1, 1) : engine::Color(0.5f, 0.5f, 0.5f, 1);
    // Inactive children are included, so a label hidden now has the right colour when it is shown
    // later. The colour follows the button's state at the time of the call, so call this again
    // after enabling or disabling the button.
    for (Vesk_ButtonDisableLink* link : button->gameObject().GetComponentsInChildren<Vesk_ButtonDisableLink>(true)) {
        if (auto* label = link->gameObject().GetComponent<widgets::Label>()) label->SetColor(colour);
    }
}

bool CommonFuctions::isContainBadMent(std::string_view message) {
    const std::vector<std::string>& words = BadmentList();
    if (ContainsListedWord(message, words)) return true;
    // The second search runs only when removing the markup changed the text; otherwise it would
    // repeat the first one.
    const std::string shown = widgets::Label::StripTags(message);
    return shown != message && ContainsListedWord(shown, words);
}

const std::vector<std::string>& CommonFuctions::BadmentList() {
    static const std::vector<std::string> kNone;
    return Main::m_GameTableManager != nullptr ? Main::m_GameTableManager->m_BadmentList : kNone;
}

// Splits at '\n' and removes one '\r' before it, so "a\r\n\r\nb" gives "a" and "b". A last line
// without a line end still counts. Blanks are kept and become part of the word to match.
std::vector<std::string> CommonFuctions::ReadBadmentList(std::string_view fileText) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < fileText.size()) {
        std::size_t end = fileText.find('\n', start);
        if (end == std::string_view::npos) end = fileText.size();
        std::string_view line = fileText.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) words.emplace_back(line);
        start = end + 1;
    }
    return words;
}

int CommonFuctions::strToTime(std::string_view text) {
    const std::optional<platform::CalendarDateTime> parsed = platform::DateTimeParser::Parse(text);
    // The same 0 also stands for 1970-01-01 09:00:00, so a caller cannot tell that moment from
    // unreadable text.
    if (!parsed) return 0;
    // The fraction is never negative, so the whole seconds are already rounded down.
    const std::int64_t seconds = parsed->SecondsSince1970() - kKoreanEpochOffset;
    // The limits are applied in 64 bits before the cast, so dates outside the int range stop at
    // its nearest end. Within it, 1970-01-01 10:00:00 is 36000 seconds, less 32400, giving 3600.
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(seconds < kMin ? kMin : seconds > kMax ? kMax : seconds);
}

int CommonFuctions::GetKorTime(int hour) {
    // Wraps like the original unchecked int arithmetic for hours no caller passes.
    return static_cast<int>(static_cast<std::int64_t>(hour) * 3600 - kKoreanEpochOffset);
}

std::string CommonFuctions::AnalyticsNearValue(std::int64_t target, int unit) {
    // 64-bit arithmetic that wraps instead of overflowing; distances compared as singles.
    auto wrapping = [](std::uint64_t value) { return static_cast<std::int64_t>(value); };
    std::int64_t best = 0;
    // Only a product closer than this starting distance replaces the 0 in best, so a target far
    // from all products gives "0".
    std::int64_t bestDifference = 2147483647;
    for (const std::int64_t base : kNearValueBases) {
        const std::int64_t product = wrapping(static_cast<std::uint64_t>(base) * static_cast<std::uint64_t>(static_cast<std::int64_t>(unit)));
        const std::int64_t difference = wrapping(static_cast<std::uint64_t>(product) - static_cast<std::uint64_t>(target));
        // The strict comparison keeps the earlier base on a tie: for target 600 and unit 100, the
        // products 500 and 700 are equally near and "500" is returned.
        if (std::fabs(static_cast<float>(difference)) < std::fabs(static_cast<float>(bestDifference))) {
            best = product;
            bestDifference = difference;
        }
    }
    return text::ToString(best);
}

std::string CommonFuctions::AnalyticsMyCharAverageALevelString() { return text::Format("Lv.{0}", PartyLevel()); }

int CommonFuctions::GetArmyTypeBuffIndex(int armyType, int slot) {
    if (armyType < 0 || armyType > 3 || slot < 0 || slot > 3) return -1;
    return kArmyTypeBuffIndex[armyType][slot];
}

int CommonFuctions::SelectedLanguageIndex() { return Main::m_UserData ? Main::m_UserData->m_SelectedLanguageIndex : 0; }

// With level 0 as the fallback, GetLevelDiffEnemyLevelColor gives enemies of level 10 and above
// the strongest red.
int CommonFuctions::PartyLevel() { return Main::m_CharacterManager ? Main::m_CharacterManager->GetCharAverageLevel() : 0; }

}  // namespace game
