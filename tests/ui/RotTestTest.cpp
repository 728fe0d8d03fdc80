/*
 * Checks that RotTest turns its object about z by its speed, taken as radians per second, times
 * the elapsed time.
 */
#include "ui/RotTest.h"

#include <gtest/gtest.h>

#include "widgets/FrameDriver.h"

namespace game {
namespace {

TEST(RotTestTest, SpinsAboutTheDepthAxisBySpeedTimesTime) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* wheel = scene.runtime.CreateObject("Wheel");
    wheel->transform().localEulerAngles = engine::Vector3(10, 20, 0);
    auto* rot = wheel->AddComponent<RotTest>();
    rot->m_fSpeed = 3.14159265f;  // half a turn per second
    scene.Frames(2, 0.25);
    // Two frames of 0.25 s at pi per second give pi / 2, which is 90 degrees. The starting x and y
    // of 10 and 20 are overwritten with 0.
    EXPECT_NEAR(rot->fRot, 3.14159265f / 2, 1e-5f);
    EXPECT_NEAR(wheel->transform().localEulerAngles.z, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(wheel->transform().localEulerAngles.x, 0);
    EXPECT_FLOAT_EQ(wheel->transform().localEulerAngles.y, 0);
}

}  // namespace
}  // namespace game
