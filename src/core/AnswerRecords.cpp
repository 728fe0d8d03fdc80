#include "core/AnswerRecords.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>


namespace game {

namespace {

// The '&' that end records and the '`' that end fields within them.
struct Separators {
    std::size_t records = 0;
    std::size_t backquotes = 0;
};

// Both counted in one pass; 32-bit counters over blocks let the compiler count
// many bytes at a time.
Separators CountSeparators(std::string_view text) {
    constexpr std::size_t kBlock = std::size_t{1} << 30;
    Separators counts;
    for (std::size_t at = 0; at < text.size(); at += kBlock) {
        std::uint32_t records = 0;
        std::uint32_t backquotes = 0;
        for (const char c : text.substr(at, kBlock)) {
            records += c == '&';
            backquotes += c == '`';
        }
        counts.records += records;
        counts.backquotes += backquotes;
    }
    return counts;
}

constexpr std::size_t kWordBytes = sizeof(std::uint64_t);

// The high bit of every byte of `word` that equals `c`, and no other bit.
constexpr std::uint64_t BytesEqual(std::uint64_t word, char c) {
    constexpr std::uint64_t kLowBits = 0x7f7f7f7f7f7f7f7fULL;
    const std::uint64_t differ = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    // A byte's high bit ends up set unless the byte differs from c somewhere.
    return ~(((differ & kLowBits) + kLowBits) | differ | kLowBits);
}

// The bytes at `at` that are '`' or '&', marked by their high bits, the first
// byte lowest.
std::uint64_t SeparatorBytes(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return BytesEqual(word, '`') | BytesEqual(word, '&');
}

// The place, within its word, of the first byte marked.
std::size_t FirstMarkedByte(std::uint64_t marks) { return static_cast<std::size_t>(std::countr_zero(marks)) / 8; }

}  // namespace

AnswerRecord::AnswerRecord(std::vector<std::string> fields) {
    auto body = std::make_shared<Body>();
    std::size_t length = 0;
    for (const std::string& field : fields) length += field.size();
    body->text.reserve(length);
    for (const std::string& field : fields) body->text += field;
    body->fields.reserve(fields.size());
    std::size_t offset = 0;
    for (const std::string& field : fields) {
        body->fields.emplace_back(body->text.data() + offset, field.size());
        offset += field.size();
    }
    m_count = fields.size();
    m_body = std::move(body);
    m_fields = m_body->fields.data();
}

bool AnswerRecord::Require(std::size_t count) {
    if (m_count >= count) return true;
    Fail(m_count, "missing");
    return false;
}

void AnswerRecord::Fail(std::size_t index, const char* what) {
    if (!m_error.empty()) return;
    m_error = "field ";
    m_error += std::to_string(index);
    m_error += ' ';
    m_error += what;
}

std::int32_t AnswerRecord::IntInRange(std::size_t index, std::int32_t minimum, std::int32_t maximum) {
    const std::int32_t value = Int(index);
    if (failed()) return 0;
    if (value < minimum || value > maximum) {
        Fail(index, "is out of range");
        return 0;
    }
    return value;
}

std::size_t AnswerRecords::Count(std::string_view body) { return CountSeparators(body).records; }

AnswerRecords AnswerRecords::Parse(std::string_view body) {
    return Parse(body, std::numeric_limits<std::size_t>::max());
}

AnswerRecords AnswerRecords::Parse(std::string_view body, std::size_t maximum) {
    AnswerRecords records;
    records.Read(body, maximum);
    return records;
}

void AnswerRecords::Reread(std::string_view body) { Read(body, std::numeric_limits<std::size_t>::max()); }

void AnswerRecords::Read(std::string_view body, std::size_t maximum) {
    m_records.clear();
    m_tooMany = false;
    const Separators separators = CountSeparators(body);
    if (separators.records > maximum) {
        m_tooMany = true;
        return;
    }
    if (separators.records == 0) return;

    // The last body is refilled in place when no record of it is held elsewhere.
    if (!m_body || m_body.use_count() != 1) m_body = std::make_shared<AnswerRecord::Body>();
    // Only the records are kept: what follows the last '&' is never a record.
    m_body->text.assign(body.substr(0, body.rfind('&') + 1));
    const std::string_view text = m_body->text;
    // Room for a field per separator (a '`' after the last '&' gives room not used).
    std::vector<std::string_view>& fields = m_body->fields;
    fields.resize(separators.records + separators.backquotes);

    // One pass over the text: every '`' ends a field, every '&' a field and its record.
    m_records.reserve(separators.records);
    const char* const data = text.data();
    std::string_view* const firstField = fields.data();
    std::string_view* field = firstField;
    std::size_t fieldStart = 0;
    std::size_t first = 0;
    const auto endField = [&](std::size_t at) {
        *field++ = std::string_view(data + fieldStart, at - fieldStart);
        fieldStart = at + 1;
        if (data[at] == '&') {
            const std::size_t count = static_cast<std::size_t>(field - firstField);
            m_records.push_back(AnswerRecord(m_body, first, count - first));
            first = count;
        }
    };
    // Eight bytes at a time: most words hold a separator or two, found without
    // a branch per byte.
    std::size_t i = 0;
    for (; i + kWordBytes <= text.size(); i += kWordBytes) {
        std::uint64_t separatorBytes = SeparatorBytes(data + i);
        for (; separatorBytes != 0; separatorBytes &= separatorBytes - 1) endField(i + FirstMarkedByte(separatorBytes));
    }
    for (; i < text.size(); ++i)
        if (data[i] == '`' || data[i] == '&') endField(i);
    fields.resize(first);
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
