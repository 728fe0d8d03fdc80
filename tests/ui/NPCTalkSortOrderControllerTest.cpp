/*
 * Checks a component that adds a fixed offset to the sorting order of the sprite renderers below
 * it, either on each UpdateWindow call or once at creation. The offset accumulates, so the number
 * of calls matters.
 */
#include "ui/NPCTalkSortOrderController.h"

#include <gtest/gtest.h>

#include "ui/RenderOrderHelpersScene.h"

namespace game {
namespace {

using rendertest::AddRenderer;

TEST(NPCTalkSortOrderControllerTest, EachUpdateAddsTheOffsetToEverySpriteBelowAgain) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* root = scene.runtime.CreateObject("FaceRoot");
    auto* controller = root->AddComponent<NPCTalkSortOrderController>(10, false);
    engine::Renderer* face = AddRenderer(*root, "Face", "face_7");
    face->sortingOrder = 2;
    // Nested one level deeper and inactive, yet still shifted from 0 to 10.
    engine::Renderer* hidden = AddRenderer(face->gameObject(), "Eyes", "eyes");
    hidden->gameObject().SetActive(false);
    // Without a sprite name the renderer is not treated as a sprite and keeps its order of 0.
    engine::Renderer* mesh = AddRenderer(*root, "Mesh");
    controller->UpdateWindow();
    EXPECT_EQ(face->sortingOrder, 12);
    EXPECT_EQ(hidden->sortingOrder, 10);
    EXPECT_EQ(mesh->sortingOrder, 0);
    controller->UpdateWindow();
    // The second call starts from the current order: 2 + 10 + 10 = 22.
    EXPECT_EQ(face->sortingOrder, 22);
}

TEST(NPCTalkSortOrderControllerTest, ItAppliesOnceAtCreationWhenAsked) {
    widgets_test::FrameDriver scene;
    for (bool awake : {false, true}) {
        engine::SceneObject* root = scene.runtime.CreateObject("Portrait");
        engine::Renderer* face = AddRenderer(*root, "Face", "face_7");
        // The renderer must exist before this line, because with true the offset is applied while
        // the component is being added.
        root->AddComponent<NPCTalkSortOrderController>(5, awake);
        EXPECT_EQ(face->sortingOrder, awake ? 5 : 0);
    }
}

}  // namespace
}  // namespace game
