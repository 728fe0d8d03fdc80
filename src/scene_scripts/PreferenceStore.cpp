/*
 * Keeps typed values in a map in memory and mirrors the whole map to one text file. Construction
 * reads the file once; after that the getters answer from memory alone. Setters and deletes change
 * the map first and then call Changed, which saves at once or leaves the write to the end of the
 * outermost Batch. Escape and Unescape let keys and texts hold the tabs and line ends that
 * separate fields and entries.
 */
#include "scene_scripts/PreferenceStore.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "text/Parse.h"
#include "text/Split.h"

namespace game {

namespace {

// The backslash is escaped as well, so a raw backslash followed by t is stored as two backslashes
// and a t and does not read back as a tab.
std::string Escape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view escaped) {
    std::string out;
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a text ending in a lone backslash is
        // malformed.
        if (++i == escaped.size()) return std::nullopt;
        switch (escaped[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: return std::nullopt;
        }
    }
    return out;
}

// Shortest text that reads back as the same float.
std::string FloatText(float value) {
    // The shortest form of a float, such as the 14 characters of -1.1754944e-38, fits this buffer.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> ReadFloat(std::string_view text) {
    float value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so 1.5x is rejected rather than read as 1.5.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

PreferenceStore::PreferenceStore(platform::LocalFileFolder folder) : m_folder(std::move(folder)) { Load(); }

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Replaces the whole variant, so the key also takes the new type and a text stored under it
    // before is gone.
    m_values.insert_or_assign(std::string(key), Value(value));
    Changed();
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    m_values.insert_or_assign(std::string(key), Value(value));
    Changed();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    m_values.insert_or_assign(std::string(key), Value(std::string(value)));
    Changed();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    // get_if gives null when the key holds another type; a stored float is not converted to int.
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_values.find(key);
    if (it != m_values.end())
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    // Deleting an absent key causes no write, whereas DeleteAll saves even when the map was
    // already empty.
    if (it == m_values.end()) return;
    m_values.erase(it);
    Changed();
}

void PreferenceStore::DeleteAll() {
    m_values.clear();
    Changed();
}

void PreferenceStore::Load() {
    std::optional<std::string> content = m_folder.Read(kFileName);
    if (!content) return;
    for (std::string_view line : text::SplitViews(*content, '\n')) {
        std::vector<std::string_view> fields = text::SplitViews(line, '\t');
        // Escape leaves no raw tab inside a key or value, so a well-formed line splits into
        // exactly three fields.
        if (fields.size() != 3) continue;
        std::optional<std::string> key = Unescape(fields[1]);
        std::optional<std::string> raw = Unescape(fields[2]);
        if (!key || !raw) continue;
        // A later line for the same key replaces the earlier one; an unknown type letter or a
        // number that does not parse adds nothing.
        if (fields[0] == "i") {
            std::int32_t value = 0;
            if (text::TryParse(*raw, value)) m_values.insert_or_assign(*key, Value(static_cast<int>(value)));
        } else if (fields[0] == "f") {
            if (std::optional<float> value = ReadFloat(*raw)) m_values.insert_or_assign(*key, Value(*value));
        } else if (fields[0] == "s") {
            m_values.insert_or_assign(*key, Value(std::move(*raw)));
        }
    }
}

void PreferenceStore::Changed() {
    // Set before the depth test, so the last Batch to end knows that a write is due.
    m_unsaved = true;
    if (m_batchDepth == 0) Save();
}

void PreferenceStore::Save() {
    m_unsaved = false;
    ++m_saveCount;
    // The whole map is written each time, so a later save also carries values that an earlier
    // failed write left out.
    std::string content;
    for (const auto& [key, value] : m_values) {
        std::string type, raw;
        if (const int* i = std::get_if<int>(&value)) {
            type = "i";
            raw = std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            type = "f";
            raw = FloatText(*f);
        } else {
            type = "s";
            raw = std::get<std::string>(value);
        }
        // An int 3 under the key lives becomes i, tab, lives, tab, 3 and a line end.
        content += type + '\t' + Escape(key) + '\t' + Escape(raw) + '\n';
    }
    m_lastSaveSucceeded = m_folder.Write(kFileName, content);
}

}  // namespace game
