#include "data/TableText.h"

namespace game {

TableText::TableText(std::string_view text, char separator) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            m_lines.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            m_lines.push_back(text.substr(start, i - start));
            start = ++i + 1;
        }
    }
    m_lines.push_back(text.substr(start));
}

void TableText::Cells(std::string_view row, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '|') {
            cells.push_back(row.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(row.substr(start));
}

}  // namespace game
