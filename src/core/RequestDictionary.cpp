/*
 * Looks keys up by scanning the entries in order, so when a key was added twice the first one
 * answers.
 */
#include "core/RequestDictionary.h"

namespace game {

bool RequestDictionary::Contains(std::string_view key) const {
    for (const auto& entry : m_entries)
        if (entry.first == key) return true;
    return false;
}

std::optional<std::string> RequestDictionary::Get(std::string_view key) const {
    for (const auto& entry : m_entries)
        if (entry.first == key) return entry.second;
    return std::nullopt;
}

}  // namespace game
