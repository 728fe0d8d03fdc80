/*
 * Exercises the static helpers of CommonFuctions: name and colour markup, grade and buff tables,
 * date parsing, analytics rounding, rune texts, button label tinting and the bad-word filter.
 * Several of them read managers through the static registry in Main, so the fixture resets it
 * around each test and a test registers just what it needs. Tests without a registered manager
 * therefore also pin the fallback results. The bad-word tests first load the list through a
 * GameTableManager and one runtime step.
 */
#include "ui/CommonFuctions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Main.h"
#include "data/GameTableManager.h"
#include "data/ItemRows.h"
#include "data/UserData.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "text/Utf.h"
#include "ui/DebugMessageManager.h"
#include "ui/Vesk_ButtonDisableLink.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace game {
namespace {

class CommonFuctionsTest : public ::testing::Test {
protected:
    // Main's pointers are static and outlive a test, so they are cleared on both sides. The
    // destructor body runs before the runtime member is destroyed, so the registry is emptied
    // while the objects it points to still exist.
    CommonFuctionsTest() : runtime(clock) { Main::ResetRegistry(); }
    ~CommonFuctionsTest() override { Main::ResetRegistry(); }

    // The shipped list, read at start-up by the table manager from the asset folder.
    const std::vector<std::string>& ShippedBadmentList() {
        // The manager is registered before the step, since the step runs its start-up and the list
        // can be read only after that.
        Main::m_GameTableManager = runtime.CreateObject("Tables")->AddComponent<GameTableManager>();
        runtime.Step();
        return CommonFuctions::BadmentList();
    }

    // The clock must stay declared before the runtime: members are built in this order, and the
    // runtime is constructed from the clock.
    engine::ManualClock clock;
    engine::Runtime runtime;
};

// A union name is put in brackets inside green markup and placed before the clan name; an empty
// union leaves no markup at all. The "{0}" clan name shows that names are taken literally and not
// used as a format pattern.
TEST_F(CommonFuctionsTest, UnionAndClanNameLabels) {
    EXPECT_EQ(CommonFuctions::GetUnionClanName("", "Clan"), "Clan");
    EXPECT_EQ(CommonFuctions::GetUnionClanName("", "{0}클랜"), "{0}클랜");
    EXPECT_EQ(CommonFuctions::GetUnionClanName("U", "C"), "[22ff22][U][-]C");
    EXPECT_EQ(CommonFuctions::GetUnionClanName("연합", "기사단"), "[22ff22][연합][-]기사단");
    EXPECT_EQ(CommonFuctions::GetUnionClanName("U", ""), "[22ff22][U][-]");
    EXPECT_EQ(CommonFuctions::GetUnionName(""), "");
    EXPECT_EQ(CommonFuctions::GetUnionName("연합"), "[22ff22][연합][-]");
}

// Grades outside the tables fall back: colours to white, rune words to an empty text. The blank at
// the end of each rune word belongs to the value, and GetRuneFullName relies on it.
TEST_F(CommonFuctionsTest, GradeTables) {
    const std::map<int, std::string> colours = {
        {1, "695346"},  {2, "008D00"},  {3, "0068CE"}, {4, "EF6500"}, {5, "A31AA9"},  {6, "A80023"},  {7, "00AEC4"},
        {8, "F1B200"},  {9, "E000EC"},  {10, "EE2C00"}, {11, "F53400"}, {0, "FFFFFF"}, {12, "FFFFFF"}, {-1, "FFFFFF"},
    };
    for (const auto& [grade, colour] : colours) EXPECT_EQ(CommonFuctions::GetGradeColor(grade), colour) << grade;

    const std::map<int, std::string> runeGrades = {
        {1, "[AA9D8E]하급[-] "}, {2, "[F89A4C]중급[-] "}, {3, "[FFEF59]상급[-] "}, {0, ""}, {4, ""}, {-2, ""},
    };
    for (const auto& [grade, word] : runeGrades) EXPECT_EQ(CommonFuctions::GetRuneGradeName(grade), word) << grade;
}

TEST_F(CommonFuctionsTest, ArmyTypeBuffIndexTable) {
    // Rows are army types and columns are slots, so type 1 with slot 2 gives 3.
    const int expected[4][4] = {{24, 22, 28, 18}, {11, 25, 3, 19}, {12, 4, 26, 20}, {27, 21, 5, 13}};
    for (int armyType = -1; armyType <= 5; ++armyType) {
        for (int slot = -2; slot <= 5; ++slot) {
            // The loops run past both ends of the table on purpose. This test gives the expected
            // -1 there and also keeps the expected array from being indexed out of range.
            const bool inTable = armyType >= 0 && armyType <= 3 && slot >= 0 && slot <= 3;
            EXPECT_EQ(CommonFuctions::GetArmyTypeBuffIndex(armyType, slot), inTable ? expected[armyType][slot] : -1)
                << "class " << armyType << " slot " << slot;
        }
    }
}

TEST_F(CommonFuctionsTest, LevelDifferenceColour) {
    struct Case {
        int party;
        int enemy;
        Color32 expected;
    };
    // Each level of difference takes 25 off two channels, up to ten levels. A stronger enemy keeps
    // red, so 20 against 22 gives 255 - 50 = 205 in green and blue; a stronger party keeps green.
    // At ten levels the value is 5 and stays there. The last row has a difference that does not
    // fit in an int and must still come out as a stronger party.
    const std::vector<Case> cases = {
        {20, 20, {255, 255, 255, 255}}, {20, 22, {255, 205, 205, 255}}, {20, 18, {205, 255, 205, 255}},
        {20, 21, {255, 230, 230, 255}}, {21, 20, {230, 255, 230, 255}}, {30, 20, {5, 255, 5, 255}},
        {20, 30, {255, 5, 5, 255}},     {31, 20, {5, 255, 5, 255}},     {20, 31, {255, 5, 5, 255}},
        {0, 1000, {255, 5, 5, 255}},    {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), {5, 255, 5, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonFuctions::GetLevelDiffColor(c.party, c.enemy), c.expected) << c.party << " vs " << c.enemy;
    }
    // Without a hero inventory the party level reads as 0.
    EXPECT_EQ(CommonFuctions::GetLevelDiffEnemyLevelColor(0), (Color32{255, 255, 255, 255}));
    // Party level 0 against 3 is three steps: 255 - 75 = 180.
    EXPECT_EQ(CommonFuctions::GetLevelDiffEnemyLevelColor(3), (Color32{255, 180, 180, 255}));
    EXPECT_EQ(CommonFuctions::AnalyticsMyCharAverageALevelString(), "Lv.0");
}

TEST_F(CommonFuctionsTest, ServerDatesAreReadAsKoreanTime) {
    struct Case {
        const char* text;
        int expected;
    };
    // The text is Korean time, nine hours ahead of UTC, so 09:00 on the first day is 0 and
    // midnight is -9 * 3600 = -32400. Fractions of a second are dropped, slashes work as
    // separators, and a date alone means midnight. Text that is no valid date, such as 30
    // February, gives 0, which a caller cannot tell from the real moment at 09:00.
    const std::vector<Case> cases = {
        {"1970-01-01 09:00:00", 0},
        {"1970-01-01 09:00:01", 1},
        {"1970-01-01 08:59:59", -1},
        {"1970-01-01 00:00:00", -32400},
        {"1970-01-01 09:00:00.9", 0},
        {"2024-03-15 21:00:00", 1710504000},
        {"2024/03/15 21:00:00", 1710504000},
        {"2024-03-15", 1710504000 - 21 * 3600},
        {"2038-01-19 12:14:07", std::numeric_limits<int>::max()},
        // beyond the int range: held at its ends
        {"2038-01-19 12:14:08", std::numeric_limits<int>::max()},
        {"2100-01-01 00:00:00", std::numeric_limits<int>::max()},
        {"1901-12-14 05:45:52", std::numeric_limits<int>::min()},
        {"1800-01-01 00:00:00", std::numeric_limits<int>::min()},
        // not a date-time
        {"", 0},
        {"0", 0},
        {"yesterday", 0},
        {"2024-02-30 00:00:00", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonFuctions::strToTime(c.text), c.expected) << c.text;

    // The argument is an hour of 1 January 1970 in Korean time: hour 23 is 14 hours after the
    // epoch, 14 * 3600 = 50400.
    EXPECT_EQ(CommonFuctions::GetKorTime(9), 0);
    EXPECT_EQ(CommonFuctions::GetKorTime(0), -32400);
    EXPECT_EQ(CommonFuctions::GetKorTime(23), 50400);
}

// Each value of a fixed list is multiplied by the unit, and the product closest to the target is
// returned as text. Only a strictly smaller distance replaces the best so far, which starts from a
// fixed limit.
TEST_F(CommonFuctionsTest, AnalyticsNearValuePicksTheNearestProduct) {
    struct Case {
        std::int64_t target;
        int unit;
        const char* expected;
    };
    // For 1500000000 with unit 1000 the closest product is 1000000 * 1000. When no product comes
    // within the start distance, as for 5000000000 with unit 1, the result stays "0"; unit 0 also
    // gives "0" because every product is 0. The 64-bit extremes check that the distance is worked
    // out without overflow.
    const std::vector<Case> cases = {
        {12, 1, "10"},
        {30, 1, "34"},
        {20, 1, "15"},  // a tie keeps the earlier value
        {3, 10, "10"},
        {5000000000LL, 1, "0"},
        {0, 1, "1"},
        {-5, 1, "1"},
        {1000000, 1, "1000000"},
        {999999999, 1, "1000000"},
        {1500000000, 1000, "1000000000"},
        {12, 0, "0"},
        {-70, -1, "-70"},
        {0, 2147483647, "0"},  // no product strictly nearer than the start distance
        {std::numeric_limits<std::int64_t>::min(), 1, "0"},
        {std::numeric_limits<std::int64_t>::max(), -2147483647 - 1, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonFuctions::AnalyticsNearValue(c.target, c.unit), c.expected) << c.target << " x " << c.unit;
    }
}

// Covers the choice of language column, the blanks around the grade word and the coloured value
// put into the explanation. With no UserData registered the first column, Korean, is used.
TEST_F(CommonFuctionsTest, RuneTextsUseThePlayersLanguage) {
    RuneTable rune;
    rune.RuneGrade = 1;
    rune.RuneEffectsValue = 12.5f;
    rune.m_Name = {"분노의 룬", "Rune of Rage", "怒りのルーン", ""};
    rune.m_Explain = {"공격력 {0}% 증가", "Attack +{0}%", "攻撃力{0}%上昇", ""};

    // Two blanks follow the markup: one ends the grade word and one joins it to the name. With
    // grade 0 the word is empty and just the joining blank is left in front.
    EXPECT_EQ(CommonFuctions::GetRuneFullName(rune), "[AA9D8E]하급[-]  분노의 룬");
    EXPECT_EQ(CommonFuctions::GetRuneExpName(rune), "공격력 [22ff22]12.5[-]% 증가");

    UserData* user = runtime.CreateObject("UserData")->AddComponent<UserData>();
    Main::m_UserData = user;
    // The index picks the column of the name and the explanation; the grade word stays Korean
    // whatever the language.
    user->m_SelectedLanguageIndex = 2;
    EXPECT_EQ(CommonFuctions::GetRuneFullName(rune), "[AA9D8E]하급[-]  怒りのルーン");
    user->m_SelectedLanguageIndex = 1;
    rune.RuneEffectsValue = 0.1f;
    EXPECT_EQ(CommonFuctions::GetRuneExpName(rune), "Attack +[22ff22]0.1[-]%");

    rune.RuneGrade = 0;
    EXPECT_EQ(CommonFuctions::GetRuneFullName(rune), " Rune of Rage");
    rune.RuneGrade = 3;
    rune.RuneEffectsValue = 1234567.0f;
    // An unclosed placeholder makes the pattern unusable, and the text must then come back
    // unchanged, without the value and without failing.
    rune.m_Explain[1] = "broken {0 text";
    EXPECT_EQ(CommonFuctions::GetRuneFullName(rune), "[FFEF59]상급[-]  Rune of Rage");
    EXPECT_EQ(CommonFuctions::GetRuneExpName(rune), "broken {0 text");
    user->m_SelectedLanguageIndex = 7;  // a column the table does not have: the first
    EXPECT_EQ(CommonFuctions::GetRuneFullName(rune), "[FFEF59]상급[-]  분노의 룬");
}

// The tint must reach labels on objects that carry the Vesk_ButtonDisableLink marker, on the
// button itself and at any depth used here, and must leave other labels alone.
TEST_F(CommonFuctionsTest, ButtonLabelsFollowTheEnabledState) {
    engine::SceneObject* buttonObject = runtime.CreateObject("Button");
    auto* button = buttonObject->AddComponent<widgets::Button>();
    auto* ownLabel = buttonObject->AddComponent<widgets::Label>();
    buttonObject->AddComponent<Vesk_ButtonDisableLink>();

    engine::SceneObject* caption = buttonObject->CreateChild("Caption");
    caption->AddComponent<Vesk_ButtonDisableLink>();
    auto* captionLabel = caption->AddComponent<widgets::Label>();
    // This colour and its alpha of 0.3 are not remembered: the label becomes opaque grey and later
    // opaque white.
    captionLabel->SetColor({1, 0, 0, 0.3f});

    engine::SceneObject* hidden = caption->CreateChild("Hidden");
    // An inactive object must be tinted too, or it would show a stale colour when it is switched
    // on later.
    hidden->SetActive(false);
    hidden->AddComponent<Vesk_ButtonDisableLink>();
    auto* hiddenLabel = hidden->AddComponent<widgets::Label>();

    engine::SceneObject* unmarked = buttonObject->CreateChild("Unmarked");
    auto* unmarkedLabel = unmarked->AddComponent<widgets::Label>();
    unmarkedLabel->SetColor({0, 0, 1, 1});

    // A marker with no label beside it has to be skipped without breaking the walk over the
    // others.
    buttonObject->CreateChild("MarkerWithoutLabel")->AddComponent<Vesk_ButtonDisableLink>();

    const engine::Color grey(0.5f, 0.5f, 0.5f, 1);
    const engine::Color white(1, 1, 1, 1);
    // Changing the enabled state comes first, because ActiveSubBtnState reads it from the button
    // to choose between grey and white.
    button->SetIsEnabled(false);
    CommonFuctions::ActiveSubBtnState(button);
    EXPECT_EQ(ownLabel->color(), grey);
    EXPECT_EQ(captionLabel->color(), grey);
    EXPECT_EQ(hiddenLabel->color(), grey);
    EXPECT_EQ(unmarkedLabel->color(), engine::Color(0, 0, 1, 1));

    button->SetIsEnabled(true);
    CommonFuctions::ActiveSubBtnState(button);
    EXPECT_EQ(ownLabel->color(), white);
    EXPECT_EQ(captionLabel->color(), white);
    EXPECT_EQ(hiddenLabel->color(), white);
    EXPECT_EQ(unmarkedLabel->color(), engine::Color(0, 0, 1, 1));

    // A null button is accepted and ignored, and so is a debug message with no manager set up.
    CommonFuctions::ActiveSubBtnState(nullptr);
    DebugMessageManager::DebugMessage(DEBUGMESSAGETYPE::SYSTEM, "nothing happens");
}

// ---- the bad-word list ----

bool IsHangulSyllable(char16_t c) { return c >= 0xAC00 && c <= 0xD7A3; }
// Consonants and vowels standing alone, which have code points apart from the composed syllables.
bool IsHangulLetter(char16_t c) { return c >= 0x3131 && c <= 0x318E; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLowerLatin(char16_t c) { return c >= u'a' && c <= u'z'; }

// Guards the shipped file against accidental edits by pinning its size, word lengths, character
// make-up and order. A deliberate change to the list means updating these numbers.
TEST_F(CommonFuctionsTest, ShippedBadWordListHasTheDescribedMakeUp) {
    EXPECT_TRUE(CommonFuctions::BadmentList().empty());  // nothing before start-up
    const std::vector<std::string>& list = ShippedBadmentList();
    ASSERT_EQ(list.size(), 377u);
    // Two entries repeat an earlier one, so the set is two smaller than the list.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), 375u);

    std::map<std::size_t, int> lengths;
    std::map<std::string, int> kinds;
    int outOfOrder = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::u16string word = text::Utf8ToUtf16(list[i]);
        ++lengths[word.size()];
        int syllables = 0, letters = 0, digits = 0, latin = 0, other = 0;
        for (char16_t c : word) {
            if (IsHangulSyllable(c)) ++syllables;
            else if (IsHangulLetter(c)) ++letters;
            else if (IsDigit(c)) ++digits;
            else if (IsLowerLatin(c)) ++latin;
            else ++other;
        }
        EXPECT_EQ(other, 0) << list[i];
        // The branches are tried in order, so an entry with a lone letter counts as letters
        // whatever else it holds. "mixed letters" and "other digits" are absent from the expected
        // map, so a single such entry fails the comparison.
        if (letters > 0) ++kinds[letters == static_cast<int>(word.size()) ? "letters" : "mixed letters"];
        else if (digits > 0) ++kinds[syllables > 0 && latin == 0 ? "digits+syllables" : "other digits"];
        else if (latin > 0) ++kinds[syllables > 0 ? "latin+syllables" : "latin"];
        else ++kinds["syllables"];
        // Neighbours are compared by UTF-16 unit. The comparison is strict, so equal neighbours do
        // not count as out of order.
        if (i > 0 && word < text::Utf8ToUtf16(list[i - 1])) ++outOfOrder;
    }
    EXPECT_EQ(lengths, (std::map<std::size_t, int>{{1, 2}, {2, 217}, {3, 145}, {4, 12}, {5, 1}}));
    EXPECT_EQ(kinds, (std::map<std::string, int>{
                         {"syllables", 344}, {"digits+syllables", 22}, {"letters", 8}, {"latin+syllables", 2}, {"latin", 1}}));
    EXPECT_EQ(outOfOrder, 3);
}

// Takes a word from the loaded list instead of spelling one out, then checks it whole, embedded
// and split.
TEST_F(CommonFuctionsTest, BadWordTestIsAnExactSubstringMatch) {
    const std::vector<std::string>& list = ShippedBadmentList();
    ASSERT_FALSE(list.empty());
    // A three-syllable entry none of whose single syllables is itself listed.
    std::string word;
    for (const std::string& entry : list) {
        const std::u16string units = text::Utf8ToUtf16(entry);
        if (units.size() != 3 || !IsHangulSyllable(units[0]) || !IsHangulSyllable(units[2])) continue;
        bool partsListed = false;
        for (const std::string& other : list) {
            // Any other listed entry inside the candidate rules it out. Such a part would still be
            // found after the word is split, and the cases that expect false below would fail.
            if (other != entry && entry.find(other) != std::string::npos) partsListed = true;
        }
        if (!partsListed) {
            word = entry;
            break;
        }
    }
    ASSERT_FALSE(word.empty());
    const std::string head = text::Utf16Substring(word, 0, 1);
    const std::string tail = text::Utf16Substring(word, 1, 2);

    struct Case {
        std::string message;
        bool expected;
    };
    // Markup is removed before the search, so "[-]" between the halves does not hide the word,
    // while a blank or a full stop does. The match is case-sensitive: "zq" is found inside "azqb",
    // but "ZQ" is not.
    const std::vector<Case> cases = {
        {word, true},
        {"나의 " + word + "입니다", true},
        {"abc" + word, true},
        {head + " " + tail, false},          // a blank inside the word
        {head + "." + tail, false},
        {head + "[-]" + tail, true},         // markup inside the word still shows the word
        {"[ff0000]" + head + "[-]" + tail, true},
        {"zq", true},
        {"azqb", true},
        {"ZQ", false},                        // other letter case
        {"Zq", false},
        {"z q", false},
        {"", false},
        {"용사123", false},
        {"Hello World", false},
        {"こんにちは", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonFuctions::isContainBadMent(c.message), c.expected) << c.message;
}

// Both line endings are accepted and the last line needs none. Blank lines must not become
// entries, since an empty entry would be a substring of every message.
TEST_F(CommonFuctionsTest, BadWordFileLinesBecomeEntries) {
    EXPECT_EQ(CommonFuctions::ReadBadmentList("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(CommonFuctions::ReadBadmentList(""), std::vector<std::string>{});
    EXPECT_EQ(CommonFuctions::ReadBadmentList("\n\r\n"), std::vector<std::string>{});
    EXPECT_EQ(CommonFuctions::ReadBadmentList("가나\n"), std::vector<std::string>{"가나"});
}

}  // namespace
}  // namespace game
