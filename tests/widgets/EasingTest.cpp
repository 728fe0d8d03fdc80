/*
 * Checks the easing curves by value and their lookup by name. One table holds the curve, its name
 * and its expected midpoint, and it feeds both the value test and the name round trip, so a new
 * curve needs just one more row there. Separate tests cover progress outside 0 to 1, quarter
 * points of the quartic curves, and names that must not match.
 */
#include "widgets/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace widgets {
namespace {

// In and Out partners mirror each other, so their mid values add up to 1: InQuad gives 0.5 * 0.5 =
// 0.25 and OutQuad 1 - 0.25 = 0.75. The InOut curves cross 0.5 there.
struct CurveCase {
    Ease ease;
    const char* name;
    float atHalf;  // the eased progress at t = 0.5
};

// Expected mid values worked out from the curves' closed forms.
const CurveCase kCurves[] = {
    {Ease::Linear, "linear", 0.5f},
    {Ease::InQuad, "easeInQuad", 0.25f},
    {Ease::OutQuad, "easeOutQuad", 0.75f},
    {Ease::InOutQuad, "easeInOutQuad", 0.5f},
    {Ease::InCubic, "easeInCubic", 0.125f},
    {Ease::OutCubic, "easeOutCubic", 0.875f},
    {Ease::InOutCubic, "easeInOutCubic", 0.5f},
    {Ease::InQuart, "easeInQuart", 0.0625f},
    {Ease::OutQuart, "easeOutQuart", 0.9375f},
    {Ease::InOutQuart, "easeInOutQuart", 0.5f},
    {Ease::InQuint, "easeInQuint", 0.03125f},
    {Ease::OutQuint, "easeOutQuint", 0.96875f},
    {Ease::InOutQuint, "easeInOutQuint", 0.5f},
    {Ease::InSine, "easeInSine", 0.2928932f},
    {Ease::OutSine, "easeOutSine", 0.7071068f},
    {Ease::InOutSine, "easeInOutSine", 0.5f},
    {Ease::InExpo, "easeInExpo", 0.03125f},
    {Ease::OutExpo, "easeOutExpo", 0.96875f},
    {Ease::InOutExpo, "easeInOutExpo", 0.5f},
    {Ease::InCirc, "easeInCirc", 0.1339746f},
    {Ease::OutCirc, "easeOutCirc", 0.8660254f},
    {Ease::InOutCirc, "easeInOutCirc", 0.5f},
    {Ease::InBack, "easeInBack", -0.0876975f},
    {Ease::OutBack, "easeOutBack", 1.0876975f},
    {Ease::InOutBack, "easeInOutBack", 0.5f},
    {Ease::InElastic, "easeInElastic", -0.015625f},
    {Ease::OutElastic, "easeOutElastic", 1.015625f},
    {Ease::InOutElastic, "easeInOutElastic", 0.5f},
    {Ease::InBounce, "easeInBounce", 0.234375f},
    {Ease::OutBounce, "easeOutBounce", 0.765625f},
    {Ease::InOutBounce, "easeInOutBounce", 0.5f},
};

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidValue) {
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, so that a finished animation lands on its target. The
        // midpoint gets a tolerance for float rounding.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.f), 1.f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
}

TEST(EasingTest, ProgressOutsideTheRangeIsClamped) {
    // OutBack overshoots 1 on its way (about 1.088 at half), so the input has to be clamped and
    // not the result. Clamping the result would flatten the curve.
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -0.5f), 0.f);
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, 1.5f), 1.f);
    // NaN fails ordinary range comparisons, so it needs its own handling to end up at 0.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuart, std::nanf("")), 0.f);
}

TEST(EasingTest, QuarterPointsShowTheShapeOfInAndOut) {
    // In curves stay below the line early on, Out curves above it.
    EXPECT_NEAR(Easing::Evaluate(Ease::InQuart, 0.25f), 0.00390625f, 1e-6f);
    // 1 - 0.75^4 = 1 - 0.31640625 = 0.68359375.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutQuart, 0.25f), 0.68359375f, 1e-6f);
    // The first half is 8 * t^4, so 8 * 0.00390625 = 0.03125. The point at 0.75 mirrors it: 1 -
    // 0.03125 = 0.96875.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuart, 0.25f), 0.03125f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuart, 0.75f), 0.96875f, 1e-6f);
}

TEST(EasingTest, NamesRoundTripAndMatchWithoutCase) {
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.name);
        // Stops the test here if the lookup fails, because the next line dereferences the
        // optional.
        ASSERT_TRUE(Easing::FromName(c.name).has_value());
        EXPECT_EQ(*Easing::FromName(c.name), c.ease);
        EXPECT_EQ(Easing::Name(c.ease), c.name);
    }
    EXPECT_EQ(Easing::FromName("EASEINQUART"), Ease::InQuart);
    EXPECT_EQ(Easing::FromName("Linear"), Ease::Linear);
}

TEST(EasingTest, UnknownNamesGiveNothing) {
    EXPECT_FALSE(Easing::FromName("").has_value());
    // Begins with the valid name "easeInQuart", so the lookup must compare whole names and not
    // prefixes.
    EXPECT_FALSE(Easing::FromName("easeInQuarter").has_value());
    EXPECT_FALSE(Easing::FromName("spring").has_value());
}

}  // namespace
}  // namespace widgets
