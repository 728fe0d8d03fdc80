#pragma once
// A look-up of a table's rows by an integer key, for tables read every frame
// (the runes of every unit).  It is built on first use, and again whenever
// the slots have moved or changed in number; Reset forgets it (a reload that
// writes rows over the old ones in place).  The first row of a key wins, as a
// scan from the top finds it, and a row whose key has changed since is found
// by a scan.

#include <cstddef>
#include <unordered_map>

#include "data/TableReader.h"

namespace game {

template <class Row, int Row::*Key>
class TableRowIndex {
public:
    Row* Find(TableSlots<Row>& slots, int key) {
        if (!m_built || slots.data() != m_data || slots.size() != m_size) Build(slots);
        const auto found = m_positions.find(key);
        if (found == m_positions.end()) return nullptr;
        std::optional<Row>& slot = slots[found->second];
        if (slot && (*slot).*Key == key) return &*slot;
        Reset();
        return Scan(slots, key);
    }

    void Reset() { m_built = false; }

private:
    void Build(TableSlots<Row>& slots) {
        m_positions.clear();
        for (std::size_t k = 0; k < slots.size(); ++k)
            if (slots[k]) m_positions.emplace((*slots[k]).*Key, k);
        m_data = slots.data();
        m_size = slots.size();
        m_built = true;
    }

    static Row* Scan(TableSlots<Row>& slots, int key) {
        for (std::optional<Row>& slot : slots)
            if (slot && (*slot).*Key == key) return &*slot;
        return nullptr;
    }

    std::unordered_map<int, std::size_t> m_positions;
    const std::optional<Row>* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_built = false;
};

}  // namespace game
