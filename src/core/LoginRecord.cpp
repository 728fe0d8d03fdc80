#include "core/LoginRecord.h"

#include <cmath>

#include "core/AnswerRecords.h"
#include "core/PHPServerLayer.h"
#include "core/SelectLanguage.h"
#include "data/CellParsers.h"
#include "platform/DateTimeParser.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "ui/CommonFuctions.h"

namespace game {

namespace {

// One letter per field, ten fields a group (see FieldType).
constexpr std::string_view kFieldTypes =
    "TTITTLIIIT"  // 0-9: nickname, id, clan index, name, join day, azit points, last azit, entries, clan reward, security code
    "ITIIILIITL"  // 10-19: admin, e-mail, language, max stage, jewels, gold, day reward, login key, drop percents, medals
    "ITTTTTTTTT"  // 20-29: MP potions, material, rune, album, achievement, achievement reward, equipment, greeting, heroes, stones
    "TTTIIDFIII"  // 30-39: party, friends, others, summon time, summon grade, server time, exp, exp hero, its grade, max rating
    "IIIIITIIII"  // 40-49: costume, start count, kryptonite, refine price, sell price, ticket rewards, friend cap, tickets, keys, tries
    "ITIIITTTTI"  // 50-59: try limit, history, inventory level, mining level, mining time, auto, tries, rewards, runes, mining min
    "IIIIISSIIL"  // 60-69: ticket min, ticket level, ticket time, azit state, azit index, next start, next end, PvP, chapter, profit
    "LLLLLLLLLL"  // 70-79: profits
    "LLIFFFFTIT"  // 80-89: profits, day, day value, three multipliers and a fourth, level bonus, inn slots, buff end times
    "ITTTTIIIIT"  // 90-99: server state, bundle version, three maintenance messages, invite code, gauge, event, deck index, decks
    "TTTITTII";   // 100-107: mine levels, mine times, stage mines, union index, union name, quests, prince ATK, prince HP
static_assert(kFieldTypes.size() == LoginRecord::kFieldCount);

}  // namespace

char LoginRecord::FieldType(std::size_t index) { return index < kFieldTypes.size() ? kFieldTypes[index] : '\0'; }

bool LoginRecord::Fail(std::size_t index, const char* what) {
    m_error = "field " + std::to_string(index) + " " + what;
    return false;
}

bool LoginRecord::Read(AnswerRecord& record) {
    m_error.clear();
    if (!record.Require(kFieldCount)) {
        m_error = record.error();
        return false;
    }
    for (std::size_t index = 0; index < kFieldCount; ++index)
        if (!ReadField(record, index)) return false;
    return CheckLists();
}

bool LoginRecord::ReadField(AnswerRecord& record, std::size_t index) {
    m_texts[index] = record.Text(index);
    switch (FieldType(index)) {
        case 'I':
            m_integers[index] = record.Int(index);
            break;
        case 'L':
            m_integers[index] = record.Long(index);
            break;
        case 'F':
            m_reals[index] = record.Float(index);
            break;
        case 'D':
            m_reals[index] = record.Double(index);
            break;
        case 'S':
            // A date the server cannot have meant is refused, not read as time 0.
            if (!platform::DateTimeParser::Parse(m_texts[index])) return Fail(index, "is not a date");
            m_integers[index] = CommonFuctions::strToTime(m_texts[index]);
            break;
        default:
            break;
    }
    if (record.failed()) {
        m_error = record.error();
        return false;
    }
    if (!std::isfinite(m_reals[index])) return Fail(index, "is not finite");
    return true;
}

bool LoginRecord::CheckLists() {
    // The language picks one of three text columns and maintenance messages,
    // or is -1 while the player has chosen none; the deck index picks one of
    // the three saved decks.
    if (Int(kLanguageIndexField) < SelectLanguage::kNoLanguage || Int(kLanguageIndexField) >= kLanguageCount)
        return Fail(kLanguageIndexField, "is out of range");
    if (Int(kSelectedDeckField) < 0 || Int(kSelectedDeckField) >= kDeckCount)
        return Fail(kSelectedDeckField, "is out of range");

    std::vector<int> percents;
    if (!CellParsers::DotSplit(percents, Text(kDropPercentField))) return Fail(kDropPercentField, "is not an int list");
    if (!IsNumberList(Text(kBuffEndTimesField))) return Fail(kBuffEndTimesField, "is not a number list");
    if (!PHPServerLayer::LoadVer2Deck(m_decks, Text(kDecksField), kDeckLength))
        return Fail(kDecksField, "is not an int list");
    return true;
}

bool LoginRecord::IsNumberList(std::string_view list) {
    if (list.empty()) return true;
    for (const std::string& piece : text::Split(list, ',')) {
        double value = 0;
        if (!text::TryParse(piece, value) || !std::isfinite(value)) return false;
    }
    return true;
}

}  // namespace game
