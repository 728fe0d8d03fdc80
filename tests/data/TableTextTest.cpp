/*
 * Checks how a table text is cut into rows and a row into cells. One test passes whole texts
 * through Rows, which collects a TableText's rows as strings, and also checks the flag for a
 * finished last line. The other hands single rows to Cells and reuses one output vector from case
 * to case.
 */
#include "data/TableText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The first line is a heading and no row: "head\r\na|b\r\n" gives just "a|b". The rows are copied,
// so the result outlives the table.
std::vector<std::string> Rows(std::string_view text, char separator) {
    const TableText table(text, separator);
    std::vector<std::string> rows;
    for (std::size_t k = 0; k < table.rowCount(); ++k) rows.emplace_back(table.row(k));
    return rows;
}

TEST(TableTextTest, LinesEndAtCarriageReturnLineFeedAndAtTheSeparator) {
    struct Case {
        std::string text;
        char separator;
        std::vector<std::string> rows;
        bool endsWithLineEnd;
    };
    const Case cases[] = {
        {"", ';', {}, true},
        {"head\r\n", ';', {}, true},
        {"head\r\na|b\r\nc|d\r\n", ';', {"a|b", "c|d"}, true},
        {"head;a|b;c|d;", ';', {"a|b", "c|d"}, true},
        {"head\r\na;b\r\nc\r\n", ';', {"a", "b", "c"}, true},
        // A line feed alone, or a carriage return alone, stays inside its line.
        {"head\r\na\nb\r\nc\rd\r\n", ';', {"a\nb", "c\rd"}, true},
        {"head\r\na\r\r\nb\r\n", ';', {"a\r", "b"}, true},
        // The stage table cuts at '@'; its ';' belong to the talk.
        {"head@a;b@c\r\nd\r\n", '@', {"a;b", "c", "d"}, true},
        {"head\r\n\r\na\r\n", ';', {"", "a"}, true},
        // The last line without a line end is not a row.
        {"head\r\na\r\nlost", ';', {"a"}, false},
        {"head\r\na\r\nlost\r", ';', {"a"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rows(c.text, c.separator), c.rows) << c.text;
        EXPECT_EQ(TableText(c.text, c.separator).endsWithLineEnd(), c.endsWithLineEnd) << c.text;
    }
}

TEST(TableTextTest, CellsKeepEmptyPiecesAndViewTheRow) {
    struct Case {
        std::string_view row;
        std::vector<std::string_view> cells;
    };
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a|b", {"a", "b"}},
        {"|a||b|", {"", "a", "", "b", ""}},
        {" a |\"x\ny\"", {" a ", "\"x\ny\""}},
    };
    // Starts with stale entries: if Cells appended instead of replacing, the first case would give
    // three cells, not one.
    std::vector<std::string_view> cells = {"left", "over"};
    for (const Case& c : cases) {
        TableText::Cells(c.row, cells);
        EXPECT_EQ(cells, c.cells) << c.row;
        // Cells must view the row's own characters, not a copy; the empty last cell of "|a||b|"
        // may sit right at the row's end.
        for (std::string_view cell : cells)
            EXPECT_TRUE(cell.data() >= c.row.data() && cell.data() + cell.size() <= c.row.data() + c.row.size())
                << c.row;
    }
}

}  // namespace
}  // namespace game
