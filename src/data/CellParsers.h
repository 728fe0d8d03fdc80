#pragma once
// The parsers of table cells.  The ','-list parser is also used for the integer
// lists of server answers.  Parsers that can meet a malformed cell report it by
// returning false and leave their output as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Color32.h"
#include "text/Parse.h"

namespace game {

struct CharTalk;
struct MaterialMixTable_BuffInfo;

class CellParsers {
public:
    // The ','-separated integers of source; the empty text gives an empty list.
    // Empty pieces are not skipped: "1,,2" does not parse.
    static bool DotSplit(std::vector<int>& dest, std::string_view source);
    // The same for the first maxCount pieces only: the pieces past them are not read.
    static bool DotSplit(std::vector<int>& dest, std::string_view source, std::size_t maxCount);

    // "r,g,b" as bytes with alpha 255; fewer than three pieces give (0, 0, 0, 0).
    static bool DotSplitColor(Color32& dest, std::string_view source);

    // Talk script lines: line feeds and '|' separate lines, double quotes are
    // removed, and lines of at most one character are dropped.
    static std::vector<std::string> StringParser(std::string_view source);

    // Lobby talk lines: line feeds and ';' separate lines, double quotes are
    // removed; each line longer than one character is "type^message".
    static bool StringParser_ForCTT(std::vector<CharTalk>& dest, std::string_view source);

    // Appends the '^'-separated "index,value" pairs of source, each value scaled
    // by its buff index (BuffEffectScale).  The empty text adds nothing.
    static bool LoadBuffEffect(std::vector<MaterialMixTable_BuffInfo>& list, std::string_view source);
    static float BuffEffectScale(int buffIndex);

    // Numbers as the tables write them: decimal, optionally signed.
    static bool ParseInt(std::string_view cell, int& out) { return text::TryParse(cell, out); }
    static bool ParseInt64(std::string_view cell, std::int64_t& out) { return text::TryParse(cell, out); }
    static bool ParseReal(std::string_view cell, float& out) { return text::TryParse(cell, out); }

    // Truncation toward zero and narrowing that stay inside the int range.
    static int TruncateToInt(float value);
    static int ClampToInt(std::int64_t value);

};

}  // namespace game
