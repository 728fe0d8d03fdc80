// The two-toggle option slot: the value it is set with, the toggle it
// switches on, and the state string read from the on-toggle.

#include "ui/OptionToggleSlot.h"

#include <gtest/gtest.h>

#include "widgets/FrameDriver.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

// The slot's toggles are created and assigned by hand. They share one group, so switching one on
// switches the other off, and the tests rely on that when they set only one of them.
class OptionToggleSlotTest : public ::testing::Test {
protected:
    OptionToggleSlotTest() {
        engine::SceneObject* object = scene.runtime.CreateObject("Slot");
        slot = object->AddComponent<OptionToggleSlot>();
        slot->m_OnToggle = object->CreateChild("On")->AddComponent<widgets::Toggle>();
        slot->m_OffToggle = object->CreateChild("Off")->AddComponent<widgets::Toggle>();
        slot->m_OnToggle->SetGroup(31);  // the pair is exclusive
        slot->m_OffToggle->SetGroup(31);
    }

    widgets_test::FrameDriver scene;
    OptionToggleSlot* slot = nullptr;
};

TEST_F(OptionToggleSlotTest, OneSwitchesTheOnToggleAndAnyOtherValueTheOffToggle) {
    const struct {
        int value;
        bool on;
    } cases[] = {{1, true}, {0, false}, {1, true}, {2, false}};
    // Exactly one toggle is on after each call. Going back to 1 before trying 2 proves that 2
    // really switches the slot off.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        slot->SetEnable(c.value);
        EXPECT_EQ(slot->m_isEnable, c.on);
        EXPECT_EQ(slot->m_OnToggle->value(), c.on);
        EXPECT_EQ(slot->m_OffToggle->value(), !c.on);
    }
}

TEST_F(OptionToggleSlotTest, TheStateStringTakesTheStateFromTheOnToggle) {
    slot->SetEnable(0);
    // This bypasses SetEnable, so m_isEnable stays false until GetStateString is called.
    slot->m_OnToggle->SetValue(true);
    EXPECT_FALSE(slot->m_isEnable);
    // The getter has a side effect: it copies the on-toggle's value into m_isEnable before
    // returning the text.
    EXPECT_EQ(slot->GetStateString(), "1");
    EXPECT_TRUE(slot->m_isEnable);
    // The on-toggle is never set here; the shared group switches it off.
    slot->m_OffToggle->SetValue(true);
    EXPECT_EQ(slot->GetStateString(), "0");
    EXPECT_FALSE(slot->m_isEnable);
}

}  // namespace
}  // namespace game
