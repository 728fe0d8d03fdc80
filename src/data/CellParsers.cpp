#include "data/CellParsers.h"

#include <algorithm>
#include <limits>

#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "text/Clamp.h"
#include "text/Utf.h"

namespace game {

namespace {

// The text before the first `separator` of source and the text after it; the
// rest is empty when source holds no separator.
struct Cut {
    std::string_view head;
    std::string_view rest;
    bool found = false;
};

Cut CutAt(std::string_view source, char separator) {
    const std::size_t at = source.find(separator);
    if (at == std::string_view::npos) return {source, {}, false};
    return {source.substr(0, at), source.substr(at + 1), true};
}

// The text before the first `separator`; all of source when it holds none.
std::string_view UpTo(std::string_view source, char separator) { return CutAt(source, separator).head; }

// Calls visit(piece) for each piece of a talk cell: the cell cut at line feeds
// and at `lineSeparator`, with the double quotes of the piece removed.  The
// piece views the cell, or `scratch` when it held quotes, so it lives only
// until the next piece.  Stops at the first visit that returns false.
template <class Visit>
bool ForEachTalkPiece(std::string_view source, char lineSeparator, Visit visit) {
    std::string scratch;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= source.size(); ++i) {
        if (i < source.size() && source[i] != '\n' && source[i] != lineSeparator) continue;
        std::string_view piece = source.substr(start, i - start);
        start = i + 1;
        if (piece.find('"') != std::string_view::npos) {
            scratch.clear();
            for (std::size_t from = 0; from <= piece.size();) {
                const std::size_t quote = std::min(piece.find('"', from), piece.size());
                scratch.append(piece.substr(from, quote - from));
                from = quote + 1;
            }
            piece = scratch;
        }
        if (!visit(piece)) return false;
    }
    return true;
}

// The most pieces ForEachTalkPiece can give for source: one more than its cuts.
std::size_t MostTalkPieces(std::string_view source, char lineSeparator) {
    return 1 + static_cast<std::size_t>(std::count_if(source.begin(), source.end(), [lineSeparator](char ch) {
               return ch == '\n' || ch == lineSeparator;
           }));
}

// Whether the text is longer than one UTF-16 unit; the length is only counted
// when the byte count leaves it open (one code point takes at most four bytes).
bool LongerThanOneCharacter(std::string_view piece) {
    if (piece.size() <= 1) return false;
    if (piece.size() > 4) return true;
    return text::Utf16Length(piece) > 1;
}

}  // namespace

bool CellParsers::DotSplit(std::vector<int>& dest, std::string_view source) {
    return DotSplit(dest, source, std::numeric_limits<std::size_t>::max());
}

bool CellParsers::DotSplit(std::vector<int>& dest, std::string_view source, std::size_t maxCount) {
    std::vector<int> values;
    if (!source.empty())
        values.reserve(std::min(static_cast<std::size_t>(std::count(source.begin(), source.end(), ',')) + 1, maxCount));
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
    // The first three ','-pieces; a third piece exists once two commas are found.
    const Cut red = CutAt(source, ',');
    const Cut green = CutAt(red.rest, ',');
    Color32 colour;  // transparent black unless three pieces are given
    if (green.found) {
        const std::string_view pieces[3] = {red.head, green.head, UpTo(green.rest, ',')};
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
    std::vector<std::string> lines;
    if (source.size() > 1) lines.reserve(MostTalkPieces(source, '|'));  // a shorter cell keeps no line
    ForEachTalkPiece(source, '|', [&lines](std::string_view piece) {
        if (LongerThanOneCharacter(piece)) lines.emplace_back(piece);
        return true;
    });
    return lines;
}

bool CellParsers::StringParser_ForCTT(std::vector<CharTalk>& dest, std::string_view source) {
    std::vector<CharTalk> talks;
    if (source.size() > 1) talks.reserve(MostTalkPieces(source, ';'));
    const bool read = ForEachTalkPiece(source, ';', [&talks](std::string_view piece) {
        if (!LongerThanOneCharacter(piece)) return true;
        const Cut type = CutAt(piece, '^');
        CharTalk& talk = talks.emplace_back();
        if (!type.found || !ParseInt(type.head, talk.m_CharTypeIndex)) return false;
        talk.m_Message = UpTo(type.rest, '^');
        return true;
    });
    if (!read) return false;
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
    const std::size_t before = list.size();
    for (std::string_view rest = source;;) {
        const Cut piece = CutAt(rest, '^');
        if (LongerThanOneCharacter(piece.head)) {
            const Cut index = CutAt(piece.head, ',');
            MaterialMixTable_BuffInfo info;
            if (!index.found || !ParseInt(index.head, info.m_BuffIndex) ||
                !ParseReal(UpTo(index.rest, ','), info.m_EffectValue)) {
                list.resize(before);  // a bad pair adds nothing of the cell
                return false;
            }
            info.m_EffectValue *= BuffEffectScale(info.m_BuffIndex);
            list.push_back(info);
        }
        if (!piece.found) return true;
        rest = piece.rest;
    }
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
