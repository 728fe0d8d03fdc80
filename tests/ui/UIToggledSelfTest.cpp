/*
 * Clicks toggles in a group to show that UIToggledSelf lets its own toggle be switched off by a
 * second click, which a plain grouped toggle refuses. The component finds its toggle either when
 * it is added or at start.
 */
#include "ui/UIToggledSelf.h"

#include <gtest/gtest.h>

#include "widgets/FrameDriver.h"
#include "widgets/Toggle.h"

namespace game {
namespace {

TEST(UIToggledSelfTest, AGroupToggleCanBeSwitchedOffByClickingItAgain) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* plain = scene.runtime.CreateObject("Plain");
    auto* plainToggle = plain->AddComponent<widgets::Toggle>();
    plainToggle->SetGroup(3);
    engine::SceneObject* self = scene.runtime.CreateObject("Self");
    auto* selfToggle = self->AddComponent<widgets::Toggle>();
    selfToggle->SetGroup(3);
    self->AddComponent<UIToggledSelf>();

    selfToggle->Click();
    EXPECT_TRUE(selfToggle->value());
    selfToggle->Click();
    EXPECT_FALSE(selfToggle->value());
    plainToggle->Click();
    // The second click changes nothing, since a group member without the component stays on.
    plainToggle->Click();
    EXPECT_TRUE(plainToggle->value());
}

TEST(UIToggledSelfTest, AToggleAddedAfterItIsTakenAtStart) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* self = scene.runtime.CreateObject("Self");
    self->AddComponent<UIToggledSelf>();
    auto* toggle = self->AddComponent<widgets::Toggle>();
    toggle->SetGroup(1);
    // This frame runs the component's start, where it picks up the toggle that did not exist when
    // it was added.
    scene.Frame(0.02);
    toggle->Click();
    toggle->Click();
    EXPECT_FALSE(toggle->value());
}

}  // namespace
}  // namespace game
