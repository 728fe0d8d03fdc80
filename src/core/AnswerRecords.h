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
//
// The records keep one copy of the body and read every field as a view into
// it: reading an answer costs three allocations however many fields it has.
// A record (or a copy of one) keeps that body alive, so its fields never dangle.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/Parse.h"

namespace game {

// A field of an answer record: a view into the answer that also converts to a
// std::string where a caller keeps the text.
class AnswerField : public std::string_view {
public:
    constexpr AnswerField() = default;
    constexpr explicit AnswerField(std::string_view text) : std::string_view(text) {}
    operator std::string() const { return std::string(data(), size()); }
    std::string str() const { return std::string(data(), size()); }
};

class AnswerRecord {
public:
    AnswerRecord() = default;
    // A record that owns the given fields (records built by hand).
    explicit AnswerRecord(std::vector<std::string> fields);

    std::size_t size() const { return m_count; }
    // The record has at least `count` fields; marks it failed otherwise.
    bool Require(std::size_t count);

    // Read inline: a handler reads a record field by field.
    AnswerField Text(std::size_t index) {
        const std::string_view* field = Field(index);
        return field ? AnswerField(*field) : AnswerField();
    }
    std::int32_t Int(std::size_t index) { return Number<std::int32_t>(index, "is not an int"); }
    std::int64_t Long(std::size_t index) { return Number<std::int64_t>(index, "is not a long"); }
    float Float(std::size_t index) { return Number<float>(index, "is not a float"); }
    double Double(std::size_t index) { return Number<double>(index, "is not a double"); }
    // An integer within [minimum, maximum]; anything else fails the record.
    std::int32_t IntInRange(std::size_t index, std::int32_t minimum, std::int32_t maximum);

    bool failed() const { return !m_error.empty(); }
    // The first reason the record failed (field index and what was wrong; never the value).
    const std::string& error() const { return m_error; }

    // The body and the views of every field of every record of one answer.
    struct Body {
        std::string text;
        std::vector<std::string_view> fields;
    };

private:
    friend class AnswerRecords;
    AnswerRecord(std::shared_ptr<const Body> body, std::size_t first, std::size_t count)
        : m_body(std::move(body)), m_fields(m_body->fields.data() + first), m_count(count) {}

    const std::string_view* Field(std::size_t index) {
        if (index < m_count) return &m_fields[index];
        Fail(index, "missing");
        return nullptr;
    }
    template <class T>
    T Number(std::size_t index, const char* what) {
        const std::string_view* field = Field(index);
        if (!field) return T{};
        T value{};
        if (!text::TryParse(*field, value)) {
            Fail(index, what);
            return T{};
        }
        return value;
    }
    void Fail(std::size_t index, const char* what);

    std::shared_ptr<const Body> m_body;
    const std::string_view* m_fields = nullptr;  // the record's first field in the body it holds
    std::size_t m_count = 0;
    std::string m_error;
};

class AnswerRecords {
public:
    // Every record of the body.
    static AnswerRecords Parse(std::string_view body);
    // Every record of the body, or none at all (tooMany() set) when it holds
    // more than `maximum` records: a command that can hold only so many reads
    // nothing of a longer answer, and nothing is allocated for it.
    static AnswerRecords Parse(std::string_view body, std::size_t maximum);
    // Reads another body into this set, as Parse does.  The storage of the
    // last read is reused when no record of it is held elsewhere, so a reader
    // kept for answers that come every few seconds allocates nothing once it
    // has seen one as large.
    void Reread(std::string_view body);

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
    // The body held more records than the limit given to Parse.
    bool tooMany() const { return m_tooMany; }

    // The number of records a body holds (its '&' count), without reading them.
    static std::size_t Count(std::string_view body);

private:
    void Read(std::string_view body, std::size_t maximum);

    std::vector<AnswerRecord> m_records;
    std::shared_ptr<AnswerRecord::Body> m_body;
    bool m_tooMany = false;
};

}  // namespace game
