/*
 * Hands out hero records by moving a used count along a deque, which grows only when every record
 * is taken.
 */
#include "battle/UnitRecordPool.h"

#include "core/Main.h"
#include "data/GameTableManager.h"

namespace game {

CharInvenData* UnitRecordPool::Make(int _CharIndex) {
    GameTableManager* tables = Main::m_GameTableManager;
    CharTable* row = tables ? tables->Find_CHT_Table(_CharIndex) : nullptr;
    if (row == nullptr) return nullptr;
    // Growing a deque at its end leaves references to its elements valid, so records handed out
    // earlier stay put.
    if (m_Used == m_Records.size()) m_Records.emplace_back();
    CharInvenData& record = m_Records[m_Used++];
    // Clears whatever an earlier battle left in a reused record.
    record = CharInvenData();
    record.m_CharIndex = _CharIndex;
    record.m_UniqueIndex = -1;
    record.m_CurExp = 0;
    record.pCHT = row;
    return &record;
}

}  // namespace game
