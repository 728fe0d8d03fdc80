#pragma once
// Small helpers every window and much of the game logic share: clan and union
// name labels, rune texts, colours by grade and by level difference, greying the
// labels of a disabled button, the bad-word test for typed texts, server dates
// to seconds, two analytics labels, and the buff kind of each equipment slot.
// All static; the only state is the bad-word list, read once on first use from
// the asset file "BadWords.txt" and never changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Color32.h"

namespace widgets {
class Button;
}

namespace game {

struct RuneTable;

class CommonFuctions {
public:
    CommonFuctions() = delete;

    // The asset file of the bad-word list: UTF-8, one word per line.
    static constexpr const char* kBadmentListFile = "BadWords.txt";

    // "[22ff22][union][-]clan", or the clan name alone when the union name is empty.
    static std::string GetUnionClanName(std::string_view unionName, std::string_view clanName);
    // "[22ff22][union][-]", or the empty text.
    static std::string GetUnionName(std::string_view unionName);

    // The coloured grade word of grades 1..3 with a trailing blank; "" otherwise.
    static std::string GetRuneGradeName(int grade);
    // Grade word, a blank and the rune's name in the player's language.
    static std::string GetRuneFullName(const RuneTable& rune);
    // The rune's explanation in the player's language, its {0} replaced by the
    // green effect value.
    static std::string GetRuneExpName(const RuneTable& rune);

    // Six-digit RGB text of grades 1..11; "FFFFFF" otherwise.
    static std::string GetGradeColor(int grade);
    // Green tint when the party's level is above the enemy's, red tint at or
    // below it, fading with the difference (white at equal levels).
    static Color32 GetLevelDiffEnemyLevelColor(int enemyLevel);
    // The same for a given party level.
    static Color32 GetLevelDiffColor(int partyLevel, int enemyLevel);

    // Colours the labels marked by Vesk_ButtonDisableLink under the button's
    // object white while the button is enabled and grey while it is disabled.
    static void ActiveSubBtnState(widgets::Button* button);

    // Whether a listed word occurs in the text (exact, case-sensitive substring).
    // The text is also tested with its display markup removed, so that a tag put
    // inside a word ("ab[-]cd") does not hide it.
    static bool isContainBadMent(std::string_view message);
    // The list the table manager read from the asset folder at start-up (377
    // entries in the shipped file; empty when the file is missing or before start-up).
    static const std::vector<std::string>& BadmentList();
    // The words of a list file's text: one per line, line ends and empty lines dropped.
    static std::vector<std::string> ReadBadmentList(std::string_view fileText);

    // Seconds from 1970-01-01 09:00:00 to a server date-time text (read without a
    // zone: Korean time in, Unix time out), kept within the int range.  A text
    // that is not a date-time gives 0.
    static int strToTime(std::string_view text);
    // Korean hour of the day as seconds relative to 00:00 UTC: hour * 3600 - 32400.
    static int GetKorTime(int hour);

    // The product base * unit nearest to the target (table of 25 bases), in decimal.
    static std::string AnalyticsNearValue(std::int64_t target, int unit);
    // "Lv.{0}" of the party's level.
    static std::string AnalyticsMyCharAverageALevelString();

    // The BuffArrayType number that equipment slot 0..3 of hero class 0..3 raises
    // (the slot table of the stat computation); -1 for any other class (the
    // Prince included) or slot.
    static int GetArmyTypeBuffIndex(int armyType, int slot);

    // The player's language index (0 before the player record exists).
    static int SelectedLanguageIndex();

private:
    static int PartyLevel();
};

}  // namespace game
