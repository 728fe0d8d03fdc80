#pragma once
// A look-up of a table's rows by an integer key, for tables read every frame
// (the runes of every unit).  It is built on first use, and again whenever
// the slots have moved or changed in number; Reset forgets it (a reload that
// writes rows over the old ones in place).  The first row of a key wins, as a
// scan from the top finds it, and a row whose key has changed since is found
// by a scan.
//
// Keys that lie close together (row numbers and the like) are kept in a plain
// array from the lowest key up, so a look-up is a bounds check and an index;
// keys spread wide are kept in a hash map.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/TableReader.h"

namespace game {

template <class Row, int Row::*Key>
class TableRowIndex {
public:
    Row* Find(TableSlots<Row>& slots, int key) {
        // The common case inline: keys close together, the index built for
        // these slots and the row still in place.
        if (m_sparse.empty() && isBuiltFor(slots)) {
            const std::size_t position = DensePosition(key);
            if (position == kNoRow) return nullptr;
            if (Row* row = RowWithKey(slots[position], key)) return row;
        }
        return FindAfresh(slots, key);
    }

    void Reset() {
        m_data = nullptr;
        m_end = nullptr;
        m_dense.clear();
        m_sparse.clear();
    }

private:
    static constexpr std::size_t kNoRow = std::numeric_limits<std::size_t>::max();
    // The array may hold this many unused places per row (and a few more for
    // a small table) before the hash map is the better keeper.
    static constexpr std::int64_t kDenseSpanPerRow = 4;
    static constexpr std::int64_t kDenseSpanSlack = 64;

    // The look-up in full: building the index when it was built for other
    // slots, and scanning when the row it points at no longer holds the key.
    // Kept out of line so the common look-up stays a few instructions long.
    [[gnu::noinline]] Row* FindAfresh(TableSlots<Row>& slots, int key) {
        if (!isBuiltFor(slots)) Build(slots);
        const std::size_t position = Position(key);
        if (position == kNoRow) return nullptr;
        if (Row* row = RowWithKey(slots[position], key)) return row;
        Reset();
        return Scan(slots, key);
    }

    bool isBuiltFor(const TableSlots<Row>& slots) const {
        return slots.data() == m_data && std::to_address(slots.end()) == m_end;
    }

    std::size_t Position(int key) const {
        if (m_sparse.empty()) return DensePosition(key);
        const auto found = m_sparse.find(key);
        return found == m_sparse.end() ? kNoRow : found->second;
    }

    std::size_t DensePosition(int key) const {
        const auto offset = static_cast<std::uint64_t>(std::int64_t{key} - m_lowestKey);
        return offset < m_dense.size() ? m_dense[static_cast<std::size_t>(offset)] : kNoRow;
    }

    void Build(TableSlots<Row>& slots) {
        Reset();
        std::int64_t lowest = std::numeric_limits<int>::max();
        std::int64_t highest = std::numeric_limits<int>::min();
        std::int64_t rows = 0;
        for (const std::optional<Row>& slot : slots) {
            if (!slot) continue;
            lowest = std::min<std::int64_t>(lowest, (*slot).*Key);
            highest = std::max<std::int64_t>(highest, (*slot).*Key);
            ++rows;
        }
        if (rows > 0 && highest - lowest + 1 > kDenseSpanPerRow * rows + kDenseSpanSlack) {
            for (std::size_t k = 0; k < slots.size(); ++k)
                if (slots[k]) m_sparse.emplace((*slots[k]).*Key, k);
        } else if (rows > 0) {
            m_lowestKey = lowest;
            m_dense.assign(static_cast<std::size_t>(highest - lowest + 1), kNoRow);
            for (std::size_t k = 0; k < slots.size(); ++k) {
                if (!slots[k]) continue;
                std::size_t& position = m_dense[static_cast<std::size_t>((*slots[k]).*Key - lowest)];
                if (position == kNoRow) position = k;
            }
        }
        m_data = slots.data();
        m_end = std::to_address(slots.end());
    }

    static Row* RowWithKey(std::optional<Row>& slot, int key) {
        return slot && (*slot).*Key == key ? &*slot : nullptr;
    }

    static Row* Scan(TableSlots<Row>& slots, int key) {
        for (std::optional<Row>& slot : slots)
            if (Row* row = RowWithKey(slot, key)) return row;
        return nullptr;
    }

    // Built for these slots; an empty vector's slots (null, 0) need no index.
    const std::optional<Row>* m_data = nullptr;
    const std::optional<Row>* m_end = nullptr;
    std::int64_t m_lowestKey = 0;
    std::vector<std::size_t> m_dense;  // position of key m_lowestKey + i, or kNoRow
    std::unordered_map<int, std::size_t> m_sparse;
};

}  // namespace game
