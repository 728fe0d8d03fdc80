/*
 * Narrows doubles and 64-bit integers to int by testing the limits before any cast.
 */
#include "text/Clamp.h"

#include <cmath>
#include <limits>

namespace text {

int ClampToInt(double value, int notANumber) {
    if (std::isnan(value)) return notANumber;
    // Both limits are exact in a double, so the comparisons are too.
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // These comparisons also catch the infinities.
    if (value <= kMin) return std::numeric_limits<int>::min();
    if (value >= kMax) return std::numeric_limits<int>::max();
    // In range by now; the cast cuts toward zero, so -2.9 becomes -2.
    return static_cast<int>(value);
}

int ClampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Adding in 64 bits lets 2147483647 + 1 reach the clamp intact.
int AddClamped(int value, std::int64_t change) { return ClampToInt(std::int64_t{value} + change); }

}  // namespace text
