/*
 * Checks that a panel keeps its alpha between 0 and 1, and that the search for the nearest panel
 * climbs the parents.
 */
#include "widgets/Panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FrameDriver.h"

namespace widgets {
namespace {

TEST(PanelTest, AlphaStaysWithinZeroAndOne) {
    widgets_test::FrameDriver scene;
    auto* panel = scene.runtime.CreateObject("Panel")->AddComponent<Panel>();
    EXPECT_EQ(panel->alpha(), 1.f);
    panel->SetAlpha(1.08f);
    EXPECT_EQ(panel->alpha(), 1.f);
    panel->SetAlpha(-0.2f);
    EXPECT_EQ(panel->alpha(), 0.f);
    panel->SetAlpha(std::nanf(""));
    EXPECT_EQ(panel->alpha(), 0.f);
    // A value just under 1 must be kept exactly, not rounded up to opaque.
    panel->SetAlpha(0.999f);
    EXPECT_EQ(panel->alpha(), 0.999f);
}

TEST(PanelTest, FindNearestWalksUpToTheClosestPanel) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* window = scene.runtime.CreateObject("Window");
    auto* outer = window->AddComponent<Panel>();
    engine::SceneObject* list = window->CreateChild("List");
    auto* inner = list->AddComponent<Panel>();
    // Neither Row nor Icon has a panel, so the search climbs two levels to List.
    engine::SceneObject* row = list->CreateChild("Row")->CreateChild("Icon");

    EXPECT_EQ(Panel::FindNearest(*row), inner);
    EXPECT_EQ(Panel::FindNearest(*list), inner);
    // Passing false leaves out the object's own panel, so the search goes on to the window.
    EXPECT_EQ(Panel::FindNearest(*list, false), outer);
    EXPECT_EQ(Panel::FindNearest(*scene.runtime.CreateObject("Loose")), nullptr);
}

}  // namespace
}  // namespace widgets
