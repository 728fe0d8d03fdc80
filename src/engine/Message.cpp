/*
 * Resolves method names through a chain of message tables.
 */
#include "engine/Message.h"

namespace engine {

MessageTable::MessageTable(std::initializer_list<MessageEntry> entries, const MessageTable* base)
    : m_entries(entries), m_base(base) {}

// The nearest table wins, so a derived class's entry hides a base entry of the same name.
const MessageEntry* MessageTable::Find(std::string_view name) const {
    for (const MessageTable* table = this; table; table = table->m_base)
        for (const auto& entry : table->m_entries)
            if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace engine
