/*
 * Checks that ScrollingUVs moves the main texture offset along x by its speed times the frame
 * time.
 */
#include "ui/ScrollingUVs.h"

#include <gtest/gtest.h>

#include "engine/Renderer.h"
#include "widgets/FrameDriver.h"

namespace game {
namespace {

TEST(ScrollingUVsTest, TheTextureScrollsBySpeedTimesTime) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* sea = scene.runtime.CreateObject("Sea");
    auto* renderer = sea->AddComponent<engine::Renderer>();
    auto* scroll = sea->AddComponent<ScrollingUVs>();
    scene.Frames(4, 0.25);
    // Four frames make one second, so the starting speed is 0.5 per second.
    EXPECT_FLOAT_EQ(scroll->Offset, 0.5f);
    EXPECT_FLOAT_EQ(renderer->material().mainTextureOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(renderer->material().mainTextureOffset.y, 0.0f);
    // The offset accumulates, so a new speed works on from the present value: 0.5 - 2 * 0.25 = 0.
    scroll->ScrollSpeed = -2;
    scene.Frame(0.25);
    EXPECT_FLOAT_EQ(renderer->material().mainTextureOffset.x, 0.0f);
}

}  // namespace
}  // namespace game
