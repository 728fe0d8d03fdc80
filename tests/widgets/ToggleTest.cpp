/*
 * Checks when a toggle's value may change and who is told. Taps and SetValue obey the same group
 * rule: switching one toggle on switches off the others in its group, and the one that is on stays
 * on unless the group may have none. Listeners and message receivers hear of a change within the
 * call, so no frame is run. A Button on the same object can both block a tap and pass one on.
 */
#include "widgets/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameDriver.h"
#include "MessageRecorder.h"
#include "widgets/Button.h"

namespace widgets {
namespace {

class ToggleTest : public ::testing::Test {
protected:
    // Group 0 leaves the toggle on its own; toggles that share another number exclude one another.
    Toggle* MakeToggle(const char* name, int group) {
        auto* t = scene.runtime.CreateObject(name)->AddComponent<Toggle>();
        t->SetGroup(group);
        return t;
    }

    widgets_test::FrameDriver scene;
};

TEST_F(ToggleTest, ATapFlipsAnUngroupedToggleAndNotifiesEachChange) {
    Toggle* box = MakeToggle("Check", 0);
    std::vector<bool> seen;
    box->AddOnChange([&](bool v) { seen.push_back(v); });
    box->Click();
    box->Click();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(box->value());
}

TEST_F(ToggleTest, SwitchingOneOnSwitchesTheRestOfItsGroupOff) {
    Toggle* tab0 = MakeToggle("Tab0", 4);
    Toggle* tab1 = MakeToggle("Tab1", 4);
    Toggle* other = MakeToggle("Other", 5);
    tab0->SetValue(true);
    other->SetValue(true);
    // The listeners are added after tab0 is switched on, so the list holds only what the tap on
    // tab1 causes.
    std::vector<std::string> changes;
    tab0->AddOnChange([&](bool v) { changes.push_back(std::string("tab0:") + (v ? "on" : "off")); });
    tab1->AddOnChange([&](bool v) { changes.push_back(std::string("tab1:") + (v ? "on" : "off")); });

    tab1->Click();
    EXPECT_FALSE(tab0->value());
    EXPECT_TRUE(tab1->value());
    EXPECT_TRUE(other->value());
    // The old tab reports off before the new one reports on. The toggle in group 5 is untouched.
    EXPECT_EQ(changes, (std::vector<std::string>{"tab0:off", "tab1:on"}));
}

TEST_F(ToggleTest, AGroupedToggleStaysOnUnlessItMayBeNone) {
    Toggle* tab = MakeToggle("Tab", 2);
    tab->SetValue(true);
    tab->Click();
    EXPECT_TRUE(tab->value());
    tab->SetValue(false);
    EXPECT_TRUE(tab->value());

    tab->SetOptionCanBeNone(true);
    tab->Click();
    EXPECT_FALSE(tab->value());
}

TEST_F(ToggleTest, SettingTheSameValueNotifiesNobody) {
    Toggle* box = MakeToggle("Check", 0);
    int changes = 0;
    box->AddOnChange([&](bool) { ++changes; });
    // A new toggle is off already, so this is no change.
    box->SetValue(false);
    EXPECT_EQ(changes, 0);
    box->SetValue(true);
    box->SetValue(true);
    EXPECT_EQ(changes, 1);
}

TEST_F(ToggleTest, ChangeMessagesCarryTheNewValue) {
    Toggle* box = MakeToggle("Check", 0);
    auto* recorder = scene.runtime.CreateObject("Window")->AddComponent<widgets_test::MessageRecorder>();
    // "Flag" names a method on the receiver, which is called with the new value and logs both.
    box->AddOnChangeMessage(&recorder->gameObject(), "Flag");
    box->SetValue(true);
    box->SetValue(false);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Flag:true", "Flag:false"}));
}

TEST_F(ToggleTest, ADisabledButtonOnTheToggleBlocksTheTap) {
    Toggle* box = MakeToggle("Check", 0);
    auto* button = box->gameObject().AddComponent<Button>();
    button->SetIsEnabled(false);
    box->Click();
    EXPECT_FALSE(box->value());
    button->SetIsEnabled(true);
    // The tap goes to the button this time and still flips the toggle beside it.
    button->Click();
    EXPECT_TRUE(box->value());
}

}  // namespace
}  // namespace widgets
