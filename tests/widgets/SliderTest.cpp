/*
 * Checks how a slider turns a requested value into the one it keeps, held to 0..1 and snapped to
 * its steps, and how it tells callbacks and message receivers about a change. Listeners run inside
 * SetValue, so no frame is needed.
 */
#include "widgets/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FrameDriver.h"
#include "MessageRecorder.h"

namespace widgets {
namespace {

class SliderTest : public ::testing::Test {
protected:
    SliderTest() { slider = scene.runtime.CreateObject("Gauge")->AddComponent<Slider>(); }

    widgets_test::FrameDriver scene;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, CodeSettingTheValueRunsTheCallbackAtOnce) {
    std::vector<float> seen;
    slider->AddOnChange([&](float v) { seen.push_back(v); });
    slider->SetValue(0.25f);
    ASSERT_EQ(seen.size(), 1u);  // before SetValue returned
    EXPECT_EQ(seen[0], 0.25f);
    slider->SetValue(0.25f);
    EXPECT_EQ(seen.size(), 1u);
}

struct StepCase {
    int steps;
    float set;
    float expected;
};

TEST_F(SliderTest, StepsSnapToEvenFractions) {
    // With n steps, n above 1, the allowed values are k / (n - 1). Five steps lie 0.25 apart, so
    // 0.3 goes to 0.25 and 0.4 to 0.5. With 100 steps, 0.5 * 99 is 49.5, and the tie goes up to 50
    // / 99. Counts of 0 and 1 do not snap.
    const StepCase cases[] = {
        {0, 0.337f, 0.337f}, {1, 0.337f, 0.337f}, {2, 0.4f, 0.f},  {2, 0.6f, 1.f},
        {5, 0.3f, 0.25f},    {5, 0.4f, 0.5f},     {100, 0.5f, 50.f / 99.f}, {101, 0.333f, 0.33f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, set " << c.set);
        slider->SetNumberOfSteps(c.steps);
        slider->SetValue(c.set);
        EXPECT_NEAR(slider->value(), c.expected, 1e-6f);
    }
}

TEST_F(SliderTest, ValuesOutsideTheRangeAreClamped) {
    slider->SetValue(2.f);
    EXPECT_EQ(slider->value(), 1.f);
    slider->SetValue(-1.f);
    EXPECT_EQ(slider->value(), 0.f);
    slider->SetValue(0.5f);
    // NaN fails every comparison with a bound, so it needs its own outcome, 0. Starting from 0.5
    // shows that the 0 is not left over from the line before.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 0.f);
}

TEST_F(SliderTest, ChangeMessagesCarryTheValue) {
    auto* recorder = scene.runtime.CreateObject("Window")->AddComponent<widgets_test::MessageRecorder>();
    slider->AddOnChangeMessage(&recorder->gameObject(), "Float");
    slider->SetValue(0.75f);
    EXPECT_EQ(recorder->floats, (std::vector<float>{0.75f}));
}

}  // namespace
}  // namespace widgets
