#pragma once
// The one reader of answer bodies.  A body holds records, each ended by '&';
// the piece after the last '&' is not a record (a body that lacks the final
// '&' therefore loses its last piece, as the server's format fixes).  Fields
// of a record are separated by '`'.
//
// Every answer is untrusted: a read of a field the record does not have, or of
// a number the field does not hold, marks the record failed and gives a zero
// value.  Handlers read every record into their own values first and apply
// nothing when any record failed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class AnswerRecord {
public:
    AnswerRecord() = default;
    explicit AnswerRecord(std::vector<std::string> fields) : m_fields(std::move(fields)) {}

    std::size_t size() const { return m_fields.size(); }
    // The record has at least `count` fields; marks it failed otherwise.
    bool Require(std::size_t count);

    const std::string& Text(std::size_t index);
    std::int32_t Int(std::size_t index);
    std::int64_t Long(std::size_t index);
    float Float(std::size_t index);
    double Double(std::size_t index);
    // An integer within [minimum, maximum]; anything else fails the record.
    std::int32_t IntInRange(std::size_t index, std::int32_t minimum, std::int32_t maximum);

    bool failed() const { return !m_error.empty(); }
    // The first reason the record failed (field index and what was wrong; never the value).
    const std::string& error() const { return m_error; }

private:
    const std::string* Field(std::size_t index);
    template <class T>
    T Number(std::size_t index, const char* what);
    void Fail(std::size_t index, const char* what);

    std::vector<std::string> m_fields;
    std::string m_error;
};

class AnswerRecords {
public:
    static AnswerRecords Parse(std::string_view body);

    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    AnswerRecord& operator[](std::size_t index) { return m_records[index]; }
    std::vector<AnswerRecord>::iterator begin() { return m_records.begin(); }
    std::vector<AnswerRecord>::iterator end() { return m_records.end(); }

    // Every record has at least `count` fields (records that lack them are marked failed).
    bool RequireAll(std::size_t count);
    // Some record failed a read; the first reason, for the log.
    bool anyFailed() const;
    std::string firstError() const;

private:
    std::vector<AnswerRecord> m_records;
};

}  // namespace game
