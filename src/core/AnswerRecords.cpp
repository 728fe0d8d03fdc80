#include "core/AnswerRecords.h"

#include "text/Parse.h"
#include "text/Split.h"

namespace game {

bool AnswerRecord::Require(std::size_t count) {
    if (m_fields.size() >= count) return true;
    Fail(m_fields.size(), "missing");
    return false;
}

const std::string* AnswerRecord::Field(std::size_t index) {
    if (index < m_fields.size()) return &m_fields[index];
    Fail(index, "missing");
    return nullptr;
}

void AnswerRecord::Fail(std::size_t index, const char* what) {
    if (!m_error.empty()) return;
    m_error = "field ";
    m_error += std::to_string(index);
    m_error += ' ';
    m_error += what;
}

template <class T>
T AnswerRecord::Number(std::size_t index, const char* what) {
    const std::string* field = Field(index);
    if (!field) return T{};
    T value{};
    if (!text::TryParse(*field, value)) {
        Fail(index, what);
        return T{};
    }
    return value;
}

const std::string& AnswerRecord::Text(std::size_t index) {
    static const std::string kEmpty;
    const std::string* field = Field(index);
    return field ? *field : kEmpty;
}

std::int32_t AnswerRecord::Int(std::size_t index) { return Number<std::int32_t>(index, "is not an int"); }
std::int64_t AnswerRecord::Long(std::size_t index) { return Number<std::int64_t>(index, "is not a long"); }
float AnswerRecord::Float(std::size_t index) { return Number<float>(index, "is not a float"); }
double AnswerRecord::Double(std::size_t index) { return Number<double>(index, "is not a double"); }

std::int32_t AnswerRecord::IntInRange(std::size_t index, std::int32_t minimum, std::int32_t maximum) {
    const std::int32_t value = Int(index);
    if (failed()) return 0;
    if (value < minimum || value > maximum) {
        Fail(index, "is out of range");
        return 0;
    }
    return value;
}

AnswerRecords AnswerRecords::Parse(std::string_view body) {
    AnswerRecords records;
    // Each record ends at its '&'; what follows the last '&' is never a record.
    std::size_t start = 0;
    for (std::size_t end = body.find('&'); end != std::string_view::npos; end = body.find('&', start)) {
        records.m_records.emplace_back(text::Split(body.substr(start, end - start), '`'));
        start = end + 1;
    }
    return records;
}

bool AnswerRecords::RequireAll(std::size_t count) {
    bool all = true;
    for (AnswerRecord& record : m_records) all = record.Require(count) && all;
    return all;
}

bool AnswerRecords::anyFailed() const {
    for (const AnswerRecord& record : m_records)
        if (record.failed()) return true;
    return false;
}

std::string AnswerRecords::firstError() const {
    for (std::size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i].failed()) return "record " + std::to_string(i) + ": " + m_records[i].error();
    return {};
}

}  // namespace game
