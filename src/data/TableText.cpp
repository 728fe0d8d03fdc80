#include "data/TableText.h"

#include "text/Split.h"

namespace game {

TableText::TableText(std::string_view text, char separator)
    : m_text(text::Replace(text, "\r\n", std::string_view(&separator, 1))),
      m_lines(text::SplitViews(m_text, separator)) {}

std::vector<std::string_view> TableText::Cells(std::string_view row) { return text::SplitViews(row, '|'); }

}  // namespace game
