#include "social/FriendDataBatch.h"

namespace game {

FriendData& FriendDataBatch::Next() {
    if (m_used == m_entries.size()) {
        // Room for every record of the answer at the first that needs it, so
        // no entry is moved while the answer is read.
        if (m_entries.capacity() < m_records) m_entries.reserve(m_records);
        ++m_used;
        return m_entries.emplace_back();
    }
    // Assigned from a new record: every member takes its default, and a text
    // keeps the room it had.
    FriendData& entry = m_entries[m_used++];
    entry = FriendData();
    return entry;
}

std::vector<FriendData>& FriendDataBatch::Records() {
    m_entries.resize(m_used);
    return m_entries;
}

}  // namespace game
