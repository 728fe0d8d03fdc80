#pragma once
// One line of a text table, split at '|' into cells, read column by column.
// Every read is bounded: a column beyond the line's cells, or a cell that does
// not hold the number or list its column needs, marks the line failed (with the
// first reason kept for the log) and gives the column's default.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Color32.h"
#include "data/LangTexts.h"

namespace game {

struct CharTalk;
struct MaterialMixTable_BuffInfo;

class TableCells {
public:
    // languageIndex picks the column of groups stored for one language only.
    TableCells(const std::vector<std::string_view>& cells, int languageIndex);

    std::size_t size() const { return m_cells.size(); }
    int languageIndex() const { return m_languageIndex; }

    int Int(int column);
    std::int64_t Int64(int column);
    float Real(int column);
    // The cell as it stands; the empty text (and the line failed) beyond the line's cells.
    std::string_view Cell(int column) {
        if (column < 0 || static_cast<std::size_t>(column) >= m_cells.size()) return Missing(column);
        return m_cells[static_cast<std::size_t>(column)];
    }
    std::string Text(int column) { return std::string(Cell(column)); }
    // Four consecutive text columns from `column`, in language order.
    LangTexts Texts(int column);
    // The cell of the language index's column (LanguageColumn) within the group
    // of groupSize columns from `column`.
    std::string_view SelectedCell(int column, int groupSize = 4);

    // Cells parsed by the table cell parsers.
    std::vector<int> IntList(int column);
    Color32 Colour(int column);
    // The lobby talk lines of the selected language's cell of a four-column group.
    std::vector<CharTalk> SelectedCharTalks(int column);
    std::vector<MaterialMixTable_BuffInfo> BuffEffects(int column);

    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }

private:
    void Fail(int column, std::string_view what);
    std::string_view Missing(int column);
    int SelectedColumn(int column, int groupSize) const;
    template <class T>
    T Number(int column, bool (*parse)(std::string_view, T&), const char* what);

    const std::vector<std::string_view>& m_cells;
    int m_languageIndex;
    std::string m_error;
};

}  // namespace game
