#pragma once
// The per-row state texts of the sign-in answer: ','-separated decimal
// entries, entry i for position i of a table in table order (not for the row
// whose index is i).  The empty text changes nothing.  An entry the text does
// not reach, or one that is not a decimal number, leaves its row's value as
// it is; a position without a row is skipped.

#include <string>
#include <string_view>
#include <vector>

#include "data/TableReader.h"
#include "text/Parse.h"
#include "text/Split.h"

namespace game {

class PositionalStateText {
public:
    // Writes each entry into the row's int field; false when the text did not
    // match the table (too short, or an entry that is not a number).
    template <class Row>
    static bool Apply(const std::string& text, TableSlots<Row>& rows, int Row::*field) {
        if (text.empty()) return true;
        const std::vector<std::string_view> entries = text::SplitViews(text, ',');
        bool matched = entries.size() >= rows.size();
        for (std::size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
            if (!rows[i]) continue;
            int value = 0;
            if (text::TryParse(entries[i], value)) {
                (*rows[i]).*field = value;
            } else {
                matched = false;
            }
        }
        return matched;
    }
};

}  // namespace game
