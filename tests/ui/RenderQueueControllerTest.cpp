/*
 * Checks two components that write a render queue into the materials of the renderers on and below
 * their object. The first acts on enabling, skips inactive children and leaves sorting orders
 * alone. The second acts when it is added, includes inactive children and resets their sorting
 * orders to 0.
 */
#include "ui/RenderQueueController.h"

#include <gtest/gtest.h>

#include "ui/RenderOrderHelpersScene.h"
#include "ui/RenderQueueController2.h"

namespace game {
namespace {

using rendertest::AddRenderer;

TEST(RenderQueueControllerTest, SetsTheQueueOfActiveRenderersWhenEnabled) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* effect = scene.runtime.CreateObject("Effect");
    engine::Renderer* own = effect->AddComponent<engine::Renderer>();
    engine::Renderer* child = AddRenderer(*effect, "Child");
    engine::Renderer* inactive = AddRenderer(*effect, "Inactive");
    inactive->gameObject().SetActive(false);
    child->sortingOrder = 4;
    // The object is switched off before the component is added, so SetActive(true) is the moment
    // of enabling under test.
    effect->SetActive(false);
    effect->AddComponent<RenderQueueController>(3100);
    effect->SetActive(true);
    EXPECT_EQ(own->material().renderQueue, 3100);
    EXPECT_EQ(child->material().renderQueue, 3100);
    EXPECT_EQ(child->sortingOrder, 4);
    // The inactive child is passed over and still has the queue of 2000.
    EXPECT_EQ(inactive->material().renderQueue, 2000);
}

TEST(RenderQueueController2Test, SetsTheQueueAndSortingOrderOfTheWholeTree) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* model = scene.runtime.CreateObject("Model");
    engine::Renderer* child = AddRenderer(*model, "Child");
    engine::Renderer* inactive = AddRenderer(*model, "Inactive");
    inactive->gameObject().SetActive(false);
    // Starting orders other than 0 make the reset visible.
    child->sortingOrder = 4;
    inactive->sortingOrder = 7;
    model->AddComponent<RenderQueueController2>(2900);
    EXPECT_EQ(child->material().renderQueue, 2900);
    EXPECT_EQ(inactive->material().renderQueue, 2900);
    EXPECT_EQ(child->sortingOrder, 0);
    EXPECT_EQ(inactive->sortingOrder, 0);
}

}  // namespace
}  // namespace game
