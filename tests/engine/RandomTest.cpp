/*
 * Checks that random numbers repeat for a seed, stay within their bounds and come from separate
 * streams for game and presentation. The seeds are fixed, so repeated runs see the same draws and
 * the checks on spread don't depend on chance.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"

using namespace engine;

namespace {

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // Two seeds may agree on single draws, so one difference in 100 is enough.
        if (x != c.Range(0, 1000)) differs = true;
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Value(), b.Value());
}

struct IntRangeCase {
    int min, max;
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, IntegerRangeExcludesItsMaximumAndReachesEveryValue) {
    const auto [min, max] = GetParam();
    Random r(1);
    // One counter per value: {1, 12} gives 11 counters for 1 to 11, and in {-5, 5} the value -5
    // goes to index 0.
    std::vector<int> seen(static_cast<std::size_t>(max - min), 0);
    for (int i = 0; i < 5000; ++i) {
        int v = r.Range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        ++seen[static_cast<std::size_t>(v - min)];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{0, 100}, IntRangeCase{1, 12}, IntRangeCase{1, 20},
                                           IntRangeCase{-5, 5}, IntRangeCase{0, 2}));

TEST(RandomTest, EmptyRangeGivesItsMinimumAndFloatsStayInsideInclusiveBounds) {
    Random r(3);
    EXPECT_EQ(r.Range(5, 5), 5);
    // A maximum below the minimum counts as empty too.
    EXPECT_EQ(r.Range(5, 2), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = r.Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(r.Range(-1.5f, -1.5f), -1.5f);
}

class RandomStreamsTest : public enginetest::EngineTestFixture {};

TEST_F(RandomStreamsTest, PresentationDrawsDoNotDisturbTheGameStream) {
    Random reference(1);  // the runtime's default game seed
    for (int i = 0; i < 10; ++i) runtime.presentationRandom().Value();
    // With one shared stream, the ten draws above would have moved it on and these would no longer
    // match the reference.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(runtime.gameRandom().Range(0, 100), reference.Range(0, 100));
}

}  // namespace
