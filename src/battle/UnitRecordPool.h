#pragma once
// Hero records of units made from a table row alone (monsters, princesses,
// other fixed units), reused from battle to battle: a placed unit points at
// its record, so the records stay where they are until the next battle, and
// after the first battles nothing more is allocated.

#include <cstddef>
#include <deque>

#include "data/CharInvenData.h"

namespace game {

class UnitRecordPool {
public:
    // A fresh record of the hero row (unique index -1, experience 0); null
    // when the tables have no such row.
    CharInvenData* Make(int _CharIndex);
    // Every record may be reused (the battle's units are gone).
    void Clear() { m_Used = 0; }

private:
    std::deque<CharInvenData> m_Records;
    std::size_t m_Used = 0;
};

}  // namespace game
