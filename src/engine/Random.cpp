/*
 * Maps raw 32-bit draws to ranges with plain arithmetic, taking one draw per call; an empty
 * integer range takes none and leaves the stream where it was.
 */
#include "engine/Random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uint64_t draw = static_cast<std::uint32_t>(m_engine());
    // With a span of 10, a draw of 2147483648 gives offset 5 and the largest draw gives 9.
    return static_cast<int>(min + static_cast<std::int64_t>((draw * span) >> 32));
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(static_cast<std::uint32_t>(m_engine())) / 4294967295.0);
}

float Random::Range(float min, float maxInclusive) {
    double t = static_cast<double>(static_cast<std::uint32_t>(m_engine())) / 4294967295.0;
    return static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * t);
}

}  // namespace engine
