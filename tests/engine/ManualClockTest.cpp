#include <gtest/gtest.h>

#include <vector>

#include "engine/Clock.h"

using namespace engine;

namespace {

struct LocalCase {
    LocalDateTime start;
    double advance;
    LocalDateTime expected;
};

class ManualClockTest : public ::testing::TestWithParam<LocalCase> {};

TEST_P(ManualClockTest, LocalTimeMovesWithTheClock) {
    ManualClock clock;
    clock.Advance(3);
    clock.SetLocal(GetParam().start);
    EXPECT_EQ(clock.LocalNow(), GetParam().start);
    clock.Advance(GetParam().advance);
    EXPECT_EQ(clock.LocalNow(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManualClockTest,
    ::testing::Values(LocalCase{{2026, 1, 1, 23, 30, 0, 0}, 1800, {2026, 1, 2, 0, 0, 0, 0}},
                      LocalCase{{2026, 1, 1, 12, 0, 0, 0}, 0.25, {2026, 1, 1, 12, 0, 0, 250}},
                      LocalCase{{2024, 2, 28, 23, 59, 59, 500}, 0.5, {2024, 2, 29, 0, 0, 0, 0}},
                      LocalCase{{2025, 12, 31, 23, 59, 59, 0}, 1, {2026, 1, 1, 0, 0, 0, 0}},
                      LocalCase{{2026, 3, 1, 0, 0, 0, 0}, -1, {2026, 2, 28, 23, 59, 59, 0}}));

// Reads in a row: the date of the last day read must follow a new local time
// set, a step back over midnight and a jump of many days.
struct ReadStep {
    bool setLocal;  // set `local` before advancing, else advance only
    LocalDateTime local;
    double advance;
    LocalDateTime expected;
};

TEST(ManualClockReadsTest, EachReadGivesTheDateOfItsOwnDay) {
    const std::vector<ReadStep> steps = {
        {false, {}, 0, {2026, 1, 1, 12, 0, 0, 0}},  // the time a new clock starts at
        {false, {}, 43200, {2026, 1, 2, 0, 0, 0, 0}},
        {false, {}, -0.001, {2026, 1, 1, 23, 59, 59, 999}},
        {true, {2026, 1, 1, 8, 0, 0, 0}, 0, {2026, 1, 1, 8, 0, 0, 0}},  // the same day, another time
        {true, {2030, 6, 15, 8, 0, 0, 0}, 0, {2030, 6, 15, 8, 0, 0, 0}},  // another day, the same time
        {false, {}, 86400.0 * 400, {2031, 7, 20, 8, 0, 0, 0}},
        {true, {1969, 12, 31, 23, 0, 0, 0}, 3600, {1970, 1, 1, 0, 0, 0, 0}},
    };
    ManualClock clock;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].setLocal) clock.SetLocal(steps[i].local);
        clock.Advance(steps[i].advance);
        EXPECT_EQ(clock.LocalNow(), steps[i].expected) << "step " << i;
        EXPECT_EQ(clock.LocalNow(), steps[i].expected) << "step " << i << ", read again";
    }
}

TEST(ManualClockTimesTest, WallAndMonotonicTimeMoveTogether) {
    ManualClock clock;
    clock.SetWallSeconds(1000);
    clock.Advance(2.5);
    EXPECT_DOUBLE_EQ(clock.Now(), 2.5);
    EXPECT_DOUBLE_EQ(clock.WallSeconds(), 1002.5);
}

TEST(SystemClockTest, ReadsPlausibleTimes) {
    SystemClock clock;
    double a = clock.Now();
    double b = clock.Now();
    EXPECT_GE(b, a);
    EXPECT_GT(clock.WallSeconds(), 1.6e9);
    LocalDateTime now = clock.LocalNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
}

}  // namespace
