/*
 * A depth counter and an epoch decide which answers count: the outermost Scope raises the epoch,
 * and Find accepts only entries stamped with the current one, so old entries need no clearing.
 */
#include "data/TopEquipmentMemo.h"

#include "data/GameTableManager.h"

namespace game {

TopEquipmentMemo::Scope::Scope(GameTableManager* tables)
    : m_memo(tables != nullptr ? &tables->m_TopEquipmentMemo : nullptr) {
    if (m_memo == nullptr) return;
    // A fresh epoch forgets every answer kept by an earlier scope.
    if (m_memo->m_depth++ == 0) ++m_memo->m_epoch;
}

TopEquipmentMemo::Scope::~Scope() {
    if (m_memo != nullptr) --m_memo->m_depth;
}

std::optional<MaterialMixTable*> TopEquipmentMemo::Find(std::size_t key) const {
    if (m_depth == 0 || key >= m_entries.size() || m_entries[key].epoch != m_epoch) return std::nullopt;
    return m_entries[key].row;
}

void TopEquipmentMemo::Keep(std::size_t key, MaterialMixTable* row) {
    if (m_depth == 0) return;
    // Gaps opened here carry epoch 0, while the first scope already raises m_epoch to 1.
    if (key >= m_entries.size()) m_entries.resize(key + 1);
    m_entries[key] = Entry{m_epoch, row};
}

}  // namespace game
