// One option line on its own: the state readers see, the toggle it shows, a
// click on the toggle, and the slider's logged changes.

#include "ui/OptionLine.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "widgets/FrameDriver.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

// The sink is attached before the line is built, so start-up messages are captured too. The
// destructor detaches it while both log and scene still exist, since members are destroyed only
// after its body has run.
class OptionLineTest : public ::testing::Test {
protected:
    OptionLineTest() {
        scene.runtime.log().AddSink(&log);
        line = OptionLine::Build(*scene.runtime.CreateObject("Window"), 8402);
        scene.Frame(0.02);  // start-up
    }
    ~OptionLineTest() override { scene.runtime.log().RemoveSink(&log); }

    engine::MemoryLogSink log;
    widgets_test::FrameDriver scene;
    OptionLine* line = nullptr;
};

TEST_F(OptionLineTest, OneSwitchesTheLineOnAndAnyOtherValueOff) {
    const struct {
        int value;
        bool on;
    } cases[] = {{1, true}, {0, false}, {1, true}, {2, false}, {1, true}, {-1, false}, {11, false}};
    // Putting 1 before each of the other values makes every switch-off a real change from on. The
    // value 11 shows that the whole number is compared, not just its first digit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        line->SetIntValue(c.value);
        EXPECT_EQ(line->m_isEnable, c.on);
        EXPECT_EQ(line->m_OnOffToggle->value(), c.on);
        EXPECT_EQ(line->GetIntValue(), c.on ? "1" : "0");
    }
}

TEST_F(OptionLineTest, TheFileValueIsTheToggleNotTheReadersState) {
    line->SetIntValue(1);
    // Writing the field directly makes it disagree with the toggle; GetIntValue still answers from
    // the toggle.
    line->m_isEnable = false;
    EXPECT_EQ(line->GetIntValue(), "1");
}

TEST_F(OptionLineTest, AClickOnTheToggleSwitchesTheLineBothWays) {
    line->SetIntValue(1);
    // The click has to reach m_isEnable as well as the toggle, since readers look at the field.
    line->m_OnOffToggle->Click();
    EXPECT_FALSE(line->m_isEnable);
    EXPECT_FALSE(line->m_OnOffToggle->value());
    line->m_OnOffToggle->Click();
    EXPECT_TRUE(line->m_isEnable);
}

TEST_F(OptionLineTest, SliderChangesAreOnlyLogged) {
    const bool before = line->m_isEnable;
    // 0.25 is exact in binary floating point, so the logged text has no rounding digits to upset
    // the search.
    line->m_UseTimingSlider->SetValue(0.25f);
    EXPECT_TRUE(log.Contains("0.25"));
    EXPECT_EQ(line->m_isEnable, before);
}

}  // namespace
}  // namespace game
