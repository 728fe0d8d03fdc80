#pragma once
// The rows of a game table list are optional (an index with no row is empty);
// tests that act on "the first two rows" skip the empty ones.

#include <optional>
#include <stdexcept>
#include <vector>

namespace game::tabletest {

template <typename Row>
Row& TableRow(std::vector<std::optional<Row>>& rows, int target) {
    int seen = 0;
    for (std::optional<Row>& row : rows)
        if (row.has_value() && seen++ == target) return *row;
    throw std::out_of_range("the game table has fewer than two rows");
}

}  // namespace game::tabletest
