/*
 * Holds the clamps to tables of inputs at and just past both ends of the int range. ClampToInt is
 * tried with reals and with 64-bit integers, AddClamped with a count and a change, and a result
 * that does not fit must stop at the nearer end instead of wrapping. The tests share no state.
 */
#include "text/Clamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace text {
namespace {

TEST(ClampTest, RealsBecomeTheNearestIntOrTheFallback) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        double value;
        int expected;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {12.9, 12},  // the whole part, towards zero
        {-12.9, -12},
        {2147483646.5, 2147483646},
        {2147483647.0, kMax},
        {2147483648.0, kMax},
        {-2147483648.0, kMin},
        {-2147483649.0, kMin},
        {1e300, kMax},
        {-1e300, kMin},
        {std::numeric_limits<double>::infinity(), kMax},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ClampToInt(c.value), c.expected) << c.value;
    // NaN has no nearest int, so it gives the fallback: 0 in the table above, where none is
    // passed, and -1 here.
    EXPECT_EQ(ClampToInt(std::nan(""), -1), -1);
}

TEST(ClampTest, LongsBecomeTheNearestInt) {
    const struct {
        std::int64_t value;
        int expected;
    } cases[] = {
        {0, 0},
        {-5, -5},
        {2147483647, std::numeric_limits<int>::max()},
        {2147483648LL, std::numeric_limits<int>::max()},
        {-2147483649LL, std::numeric_limits<int>::min()},
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<int>::max()},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(ClampToInt(c.value), c.expected) << c.value;
}

TEST(ClampTest, ACountChangedStopsAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const struct {
        int value;
        // Wider than int, since a change can exceed the range by itself: -5 * 2147483647 added to
        // 0 stops at -2147483648. A sum that fits stays exact even from an end, as -2147483648 +
        // 2147483647 gives -1.
        std::int64_t change;
        int expected;
    } cases[] = {
        {5, 3, 8}, {5, -7, -2}, {kMax, 1, kMax}, {kMax, kMax, kMax}, {kMin, -1, kMin}, {kMin, kMax, -1}, {0, -5LL * kMax, kMin},
    };
    for (const auto& c : cases) EXPECT_EQ(AddClamped(c.value, c.change), c.expected) << c.value << " + " << c.change;
}

}  // namespace
}  // namespace text
