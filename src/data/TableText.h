#pragma once
// The lines of a text table.  Lines end at "\r\n" and at the table's separator
// (';', or '@' for the stage table, whose talk cells hold ';'); a line feed
// alone stays inside a cell.  Line 0 is the header and the element after the
// last line end is not a row, so a table of n lines has n - 2 rows.  The lines
// and cells are views into the text, which must outlive them.

#include <string_view>
#include <vector>

namespace game {

class TableText {
public:
    TableText(std::string_view text, char separator);

    // Number of rows: lines between the header and the last element.
    std::size_t rowCount() const { return m_lines.size() < 2 ? 0 : m_lines.size() - 2; }
    // Row k is line k + 1 of the file.
    std::string_view row(std::size_t k) const { return m_lines[k + 1]; }
    // Whether the text ends with a line end; if not, its last line is lost.
    bool endsWithLineEnd() const { return m_lines.empty() || m_lines.back().empty(); }

    // A row split at '|' into cells, not trimmed, empty cells kept; the cells
    // view the row.  The list is kept from row to row.
    static void Cells(std::string_view row, std::vector<std::string_view>& cells);

private:
    std::vector<std::string_view> m_lines;  // views into the text
};

}  // namespace game
