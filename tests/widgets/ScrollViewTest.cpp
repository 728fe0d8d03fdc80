/*
 * Checks that a scroll view and its bars agree on one position, and that ListRelayout, once its
 * countdown has run out, brings a list back to its start through the bar. The fixture builds a
 * view with a vertical bar, and its tests push values in from either end. The ListRelayout tests
 * set up their own scenes, since each needs a different mix of panel, view and bars. Positions run
 * from 0 at the top to 1 at the far end. No test here runs a frame: scrolling takes effect inside
 * the setter calls, and Tick is given its time step as an argument.
 */
#include "widgets/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "FrameDriver.h"
#include "widgets/ListRelayout.h"
#include "widgets/Panel.h"

namespace widgets {
namespace {

class ScrollViewTest : public ::testing::Test {
protected:
    ScrollViewTest() {
        engine::SceneObject* viewObject = scene.runtime.CreateObject("ScrollView");
        panel = viewObject->AddComponent<Panel>();
        view = viewObject->AddComponent<ScrollView>();
        bar = scene.runtime.CreateObject("ScrollBar")->AddComponent<ScrollBar>();
        view->SetVerticalScrollBar(bar);
    }

    widgets_test::FrameDriver scene;
    Panel* panel = nullptr;
    ScrollView* view = nullptr;
    ScrollBar* bar = nullptr;
};

TEST_F(ScrollViewTest, SettingTheBarScrollsTheView) {
    bar->SetValue(1);
    EXPECT_EQ(view->dragAmount().y, 1.f);
    bar->SetValue(0.5f);
    EXPECT_EQ(view->dragAmount().y, 0.5f);
}

TEST_F(ScrollViewTest, ResetPositionBringsViewAndBarToTheTop) {
    bar->SetValue(0.8f);
    view->ResetPosition();
    EXPECT_EQ(view->dragAmount().y, 0.f);
    EXPECT_EQ(bar->value(), 0.f);
}

// With false the view goes to 0.7 while the bar stays at 0 until UpdateScrollbars carries the
// position over. With true the bar follows within the call, and the 2 ends up as 1 in both.
TEST_F(ScrollViewTest, DragAmountMovesTheBarsOnlyWhenAsked) {
    bar->SetValue(0);
    view->SetDragAmount(0, 0.7f, false);
    EXPECT_EQ(bar->value(), 0.f);
    view->UpdateScrollbars();
    EXPECT_EQ(bar->value(), 0.7f);
    view->SetDragAmount(0, 2.f, true);
    EXPECT_EQ(view->dragAmount().y, 1.f);
    EXPECT_EQ(bar->value(), 1.f);
}

TEST_F(ScrollViewTest, PositionListenersHearEveryScroll) {
    int heard = 0;
    // The reset also moves the bar from 0.3 back to 0, yet that must not count as a further
    // scroll: one call for the bar, one for the reset, 2 in all.
    view->AddOnPositionChanged([&] { ++heard; });
    bar->SetValue(0.3f);
    view->ResetPosition();
    EXPECT_EQ(heard, 2);
}

TEST(ListRelayoutTest, TheCountdownRelaysTheListFromTheTopOnce) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* viewObject = scene.runtime.CreateObject("ScrollView");
    auto* panel = viewObject->AddComponent<Panel>();
    auto* view = viewObject->AddComponent<ScrollView>();
    auto* bar = scene.runtime.CreateObject("ScrollBar")->AddComponent<ScrollBar>();
    view->SetVerticalScrollBar(bar);
    bar->SetValue(0.6f);
    panel->SetAlpha(0.5f);
    std::vector<float> barValues;
    // Attached after the bar was set to 0.6, so the list holds only the changes the relayout
    // makes.
    bar->AddOnChange([&](float v) { barValues.push_back(v); });

    ListRelayout relayout;
    EXPECT_FALSE(relayout.isArmed());
    // The countdown goes 0.1, 0.05, 0, -0.05, and only the third tick fires.
    relayout.Arm(0.1f);
    EXPECT_FALSE(relayout.Tick(0.05f, panel, view));
    EXPECT_FALSE(relayout.Tick(0.05f, panel, view));  // exactly 0 is not below 0
    EXPECT_TRUE(relayout.Tick(0.05f, panel, view));
    EXPECT_FALSE(relayout.isArmed());
    EXPECT_EQ(panel->alpha(), 1.f);
    EXPECT_EQ(bar->value(), 0.f);
    EXPECT_EQ(view->dragAmount().y, 0.f);
    // The bar passes through 0.01 on its way to 0, so its listeners hear two changes in this
    // order.
    EXPECT_EQ(barValues, (std::vector<float>{0.01f, 0.f}));
    // Firing disarms the countdown, so even a step of 10 does nothing until Arm is called again.
    EXPECT_FALSE(relayout.Tick(10.f, panel, view));
}

TEST(ListRelayoutTest, ASidewaysListIsReLaidByItsHorizontalBar) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* viewObject = scene.runtime.CreateObject("ScrollView");
    auto* view = viewObject->AddComponent<ScrollView>();
    view->SetMovement(ScrollView::Movement::Horizontal);
    auto* across = scene.runtime.CreateObject("HorizontalBar")->AddComponent<ScrollBar>();
    auto* down = scene.runtime.CreateObject("VerticalBar")->AddComponent<ScrollBar>();
    view->SetHorizontalScrollBar(across);
    view->SetVerticalScrollBar(down);
    across->SetValue(0.6f);
    down->SetValue(0.3f);

    ListRelayout relayout;
    relayout.Arm(0.1f);
    // One step of 0.2 overshoots the 0.1 and fires at once. The panel may be null; the list is
    // still relaid.
    EXPECT_TRUE(relayout.Tick(0.2f, nullptr, view));
    EXPECT_EQ(across->value(), 0.f);
    EXPECT_EQ(view->dragAmount().x, 0.f);
    EXPECT_EQ(down->value(), 0.3f);  // the other axis stays where it was
}

TEST(ListRelayoutTest, WorksWithoutPanelOrScrollBar) {
    widgets_test::FrameDriver scene;
    auto* view = scene.runtime.CreateObject("ScrollView")->AddComponent<ScrollView>();
    view->SetDragAmount(0, 0.4f, false);
    ListRelayout::RelayFromTop(nullptr, view);
    ListRelayout::RelayFromTop(nullptr, nullptr);
    EXPECT_EQ(view->dragAmount().y, 0.4f);  // no bar: the position stays
}

}  // namespace
}  // namespace widgets
