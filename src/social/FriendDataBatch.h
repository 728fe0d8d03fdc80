#pragma once
// The records of one answer for one list of other players, read into entries
// kept from the answer before.  Every entry is reset to a new record's
// defaults before a record is read into it, so nothing of the last answer
// stays but the room its texts had: an answer that comes again whenever a list
// is opened is read without allocating a text per record.

#include <cstddef>
#include <vector>

#include "social/FriendData.h"

namespace game {

class FriendDataBatch {
public:
    // Starts the batch of a new answer of `records` records at most: no record read yet.
    void Begin(std::size_t records) {
        m_used = 0;
        m_records = records;
    }
    // The entry of the next record: a kept one, reset, or a new one.
    FriendData& Next();
    // The last entry Next gave holds no record after all.
    void DropLast() { --m_used; }

    // The records read, in order, for a list to take (FriendListById::ReplaceAllFrom);
    // whatever the list gives back in their place is kept for the next answer.
    std::vector<FriendData>& Records();

private:
    std::vector<FriendData> m_entries;
    std::size_t m_used = 0;
    std::size_t m_records = 0;
};

}  // namespace game
