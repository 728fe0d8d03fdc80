#include "data/CellParsers.h"

#include <limits>

#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "text/Clamp.h"
#include "text/Parse.h"
#include "text/Split.h"
#include "text/Utf.h"

namespace game {

namespace {

// The source with double quotes removed and line feeds turned into `lineSeparator`.
std::string CleanTalkCell(std::string_view source, char lineSeparator) {
    std::string out;
    out.reserve(source.size());
    for (char ch : source) {
        if (ch == '"') continue;
        out.push_back(ch == '\n' ? lineSeparator : ch);
    }
    return out;
}

// Whether the text is longer than one UTF-16 unit; the length is only counted
// when the byte count leaves it open (one code point takes at most four bytes).
bool LongerThanOneCharacter(std::string_view piece) {
    if (piece.size() <= 1) return false;
    if (piece.size() > 4) return true;
    return text::Utf16Length(piece) > 1;
}

}  // namespace

bool CellParsers::ParseInt(std::string_view cell, int& out) { return text::TryParse(cell, out); }

bool CellParsers::ParseInt64(std::string_view cell, std::int64_t& out) { return text::TryParse(cell, out); }

bool CellParsers::ParseReal(std::string_view cell, float& out) { return text::TryParse(cell, out); }

bool CellParsers::DotSplit(std::vector<int>& dest, std::string_view source) {
    return DotSplit(dest, source, std::numeric_limits<std::size_t>::max());
}

bool CellParsers::DotSplit(std::vector<int>& dest, std::string_view source, std::size_t maxCount) {
    std::vector<int> values;
    // Piece by piece at ',' (empty pieces kept, and failing), without a list of pieces.
    for (std::size_t start = 0; !source.empty() && values.size() < maxCount;) {
        const std::size_t comma = source.find(',', start);
        int value = 0;
        if (!ParseInt(source.substr(start, comma == std::string_view::npos ? comma : comma - start), value))
            return false;
        values.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    dest = std::move(values);
    return true;
}

bool CellParsers::DotSplitColor(Color32& dest, std::string_view source) {
    const std::vector<std::string> pieces = text::Split(source, ',');
    Color32 colour;  // transparent black unless three pieces are given
    if (pieces.size() >= 3) {
        std::uint8_t channels[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            int value = 0;
            if (!ParseInt(pieces[i], value) || value < 0 || value > 255) return false;
            channels[i] = static_cast<std::uint8_t>(value);
        }
        colour = Color32{channels[0], channels[1], channels[2], 255};
    }
    dest = colour;
    return true;
}

std::vector<std::string> CellParsers::StringParser(std::string_view source) {
    const std::string cleaned = CleanTalkCell(source, '|');
    std::vector<std::string> lines;
    for (const std::string& piece : text::Split(cleaned, '|'))
        if (LongerThanOneCharacter(piece)) lines.push_back(piece);
    return lines;
}

bool CellParsers::StringParser_ForCTT(std::vector<CharTalk>& dest, std::string_view source) {
    const std::string cleaned = CleanTalkCell(source, ';');
    std::vector<CharTalk> talks;
    for (const std::string& piece : text::Split(cleaned, ';')) {
        if (!LongerThanOneCharacter(piece)) continue;
        const std::vector<std::string> parts = text::Split(piece, '^');
        CharTalk talk;
        if (parts.size() < 2 || !ParseInt(parts[0], talk.m_CharTypeIndex)) return false;
        talk.m_Message = parts[1];
        talks.push_back(std::move(talk));
    }
    dest = std::move(talks);
    return true;
}

float CellParsers::BuffEffectScale(int buffIndex) {
    if (buffIndex >= 2 && buffIndex <= 5) return 0.5f;
    if (buffIndex >= 10 && buffIndex <= 13) return 0.2f;
    if (buffIndex >= 18 && buffIndex <= 21) return 0.1f;
    if (buffIndex >= 24 && buffIndex <= 27) return 0.5f;
    return 1.0f;
}

bool CellParsers::LoadBuffEffect(std::vector<MaterialMixTable_BuffInfo>& list, std::string_view source) {
    if (source.empty()) return true;
    std::vector<MaterialMixTable_BuffInfo> added;
    for (const std::string& piece : text::Split(source, '^')) {
        if (!LongerThanOneCharacter(piece)) continue;
        const std::vector<std::string> parts = text::Split(piece, ',');
        MaterialMixTable_BuffInfo info;
        if (parts.size() < 2 || !ParseInt(parts[0], info.m_BuffIndex) || !ParseReal(parts[1], info.m_EffectValue))
            return false;
        info.m_EffectValue *= BuffEffectScale(info.m_BuffIndex);
        added.push_back(info);
    }
    list.insert(list.end(), added.begin(), added.end());
    return true;
}

int CellParsers::TruncateToInt(float value) {
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    if (value != value) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int CellParsers::ClampToInt(std::int64_t value) { return text::ClampToInt(value); }


}  // namespace game
