#pragma once
// One player record of the "login" answer, read and checked as a whole before
// any of it is applied.  The record holds 108 positional fields; each has a
// fixed type (text, 32-bit int, 64-bit long, float, double, or a server
// date-time text).  Reading fails, naming the first bad field, when the record
// is short, a number field does not hold a finite number of its type, a field
// with a fixed range lies outside it, or a ','-list that the login itself
// turns into numbers holds a piece that is not one.  Values are never logged.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AnswerRecord;

class LoginRecord {
public:
    static constexpr std::size_t kFieldCount = 108;

    // The type letter of each field: T text, I int, L long, F float, D double,
    // S date-time (seconds since 1970-01-01 09:00).
    static char FieldType(std::size_t index);

    // Field indexes with a fixed range or a list that the login reads itself.
    static constexpr std::size_t kLanguageIndexField = 12;
    static constexpr std::size_t kDropPercentField = 18;
    static constexpr std::size_t kBuffEndTimesField = 89;
    static constexpr std::size_t kSelectedDeckField = 98;
    static constexpr std::size_t kDecksField = 99;
    static constexpr int kLanguageCount = 3;
    static constexpr int kDeckLength = 12;
    static constexpr int kDeckCount = 3;

    // Reads every field of the record; false (with error()) at the first bad one.
    bool Read(AnswerRecord& record);
    const std::string& error() const { return m_error; }

    const std::string& Text(std::size_t index) const { return m_texts[index]; }
    std::int32_t Int(std::size_t index) const { return static_cast<std::int32_t>(m_integers[index]); }
    std::int64_t Long(std::size_t index) const { return m_integers[index]; }
    float Float(std::size_t index) const { return static_cast<float>(m_reals[index]); }
    double Double(std::size_t index) const { return m_reals[index]; }
    int Seconds(std::size_t index) const { return static_cast<int>(m_integers[index]); }

    // The twelve saved-deck entries of field 99 (-1 for an empty slot).
    const std::vector<int>& Decks() const { return m_decks; }

    // Whether a ','-list holds only finite numbers (the empty text is the empty list).
    static bool IsNumberList(std::string_view list);

private:
    bool ReadField(AnswerRecord& record, std::size_t index);
    bool CheckLists();
    bool Fail(std::size_t index, const char* what);

    std::array<std::string, kFieldCount> m_texts;
    std::array<std::int64_t, kFieldCount> m_integers{};
    std::array<double, kFieldCount> m_reals{};
    std::vector<int> m_decks;
    std::string m_error;
};

}  // namespace game
