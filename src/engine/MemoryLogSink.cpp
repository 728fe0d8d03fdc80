/*
 * Searches the kept lines for a piece of text.
 */
#include "engine/Log.h"

namespace engine {

bool MemoryLogSink::Contains(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one, and an empty fragment
// matches every line.
std::size_t MemoryLogSink::Count(std::string_view fragment) const {
    std::size_t count = 0;
    for (const auto& line : lines)
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

}  // namespace engine
