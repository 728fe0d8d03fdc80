#include "data/TableText.h"

#include <algorithm>

namespace game {

TableText::TableText(std::string_view text, char separator) {
    // Two cursors, each moved by a memchr-speed search: the next separator and
    // the next '\r' (a line end only when a '\n' follows it).
    std::size_t nextSeparator = text.find(separator);
    std::size_t nextReturn = text.find('\r');
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(nextSeparator, nextReturn);
        if (end == std::string_view::npos) break;
        if (end == nextSeparator) {
            m_lines.push_back(text.substr(start, end - start));
            start = end + 1;
            nextSeparator = text.find(separator, start);
            if (nextReturn < start) nextReturn = text.find('\r', start);
        } else if (end + 1 < text.size() && text[end + 1] == '\n') {
            m_lines.push_back(text.substr(start, end - start));
            start = end + 2;
            nextReturn = text.find('\r', start);
            if (nextSeparator < start) nextSeparator = text.find(separator, start);
        } else {
            nextReturn = text.find('\r', end + 1);  // a lone '\r' stays inside its line
        }
    }
    m_lines.push_back(text.substr(start));
}

void TableText::Cells(std::string_view row, std::vector<std::string_view>& cells) {
    // Byte by byte: cells are a few bytes long, shorter than a search call pays for.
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
