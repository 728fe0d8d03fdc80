#include "data/TableText.h"

#include "text/Split.h"

namespace game {

TableText::TableText(std::string_view text, char separator)
    : m_lines(text::Split(text::Replace(text, "\r\n", std::string_view(&separator, 1)), separator)) {}

std::vector<std::string> TableText::Cells(std::string_view row) { return text::Split(row, '|'); }

}  // namespace game
