#pragma once
// Reads the rows of a table text into slots, one slot per row in line order.
// A row whose first or second cell is empty leaves its slot empty.  A row that
// does not read (too few cells, a cell that is not the number or list its column
// needs) also leaves its slot empty and writes a warning naming the table, the
// line and the column, so a damaged file costs its bad rows, never the client.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableCells.h"
#include "data/TableText.h"

namespace engine {
class Log;
}

namespace game {

template <class Row>
using TableSlots = std::vector<std::optional<Row>>;

class TableReader {
public:
    // languageIndex selects the column of groups kept in one language; log may be null.
    TableReader(engine::Log* log, int languageIndex) : m_log(log), m_languageIndex(languageIndex) {}

    template <class Row>
    TableSlots<Row> Read(std::string_view text, char separator, std::string_view sourceName) const {
        const TableText table(text, separator);
        if (!table.endsWithLineEnd()) WarnLastLineLost(sourceName);
        TableSlots<Row> slots(table.rowCount());
        std::vector<std::string_view> cells;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            TableText::Cells(table.row(k), cells);
            if (!HasKey(cells, sourceName, k)) continue;
            TableCells reader(cells, m_languageIndex);
            Row& row = slots[k].emplace();
            row.Read(reader);
            if (reader.failed()) {
                slots[k].reset();
                WarnRow(sourceName, k, reader.error());
            }
        }
        return slots;
    }

    // The 1-based file line of row k (the header is line 1).
    static std::size_t FileLine(std::size_t row) { return row + 2; }

private:
    // Whether cells 0 and 1 are filled; a line with a key and nothing else is reported.
    bool HasKey(const std::vector<std::string_view>& cells, std::string_view sourceName, std::size_t row) const;
    void WarnRow(std::string_view sourceName, std::size_t row, const std::string& reason) const;
    void WarnLastLineLost(std::string_view sourceName) const;

    engine::Log* m_log;
    int m_languageIndex;
};

}  // namespace game
