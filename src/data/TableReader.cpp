/*
 * Checks that a split row has a key and words the warnings, which are dropped when the log is
 * null.
 */
#include "data/TableReader.h"

#include "engine/Log.h"

namespace game {

bool TableReader::HasKey(const std::vector<std::string_view>& cells, std::string_view sourceName,
                         std::size_t row) const {
    if (cells.empty() || cells[0].empty()) return false;
    // A row "7" without any '|' warns here, while "7|" has two cells and is passed over silently
    // by the last check.
    if (cells.size() < 2) {
        WarnRow(sourceName, row, "only one cell");
        return false;
    }
    return !cells[1].empty();
}

void TableReader::WarnRow(std::string_view sourceName, std::size_t row, const std::string& reason) const {
    if (m_log == nullptr) return;
    m_log->Warning(std::string(sourceName) + " line " + std::to_string(FileLine(row)) + " skipped: " + reason);
}

void TableReader::WarnLastLineLost(std::string_view sourceName) const {
    if (m_log == nullptr) return;
    m_log->Warning(std::string(sourceName) + " does not end with a line end; its last line is not read");
}

}  // namespace game
