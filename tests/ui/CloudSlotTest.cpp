/*
 * Checks how a CloudSlot moves vertically when the floor moves: the movement is scaled by the
 * slot's depth, and a cloud that leaves the band from -200 to 1200 reappears at the opposite end,
 * with x and z untouched.
 */
#include "ui/CloudSlot.h"

#include <gtest/gtest.h>

#include "widgets/FrameDriver.h"

namespace game {
namespace {

struct CloudCase {
    float depth;
    float y;
    float movement;
    float expected;
};

class CloudSlotTest : public ::testing::TestWithParam<CloudCase> {};

TEST_P(CloudSlotTest, FollowsTheFloorByItsDepthAndWrapsAround) {
    const CloudCase& c = GetParam();
    widgets_test::FrameDriver scene;
    engine::SceneObject* cloud = scene.runtime.CreateObject("Cloud");
    cloud->transform().localPosition = engine::Vector3(30, c.y, 5);
    cloud->AddComponent<CloudSlot>(c.depth)->AddFloorMovement(c.movement);
    EXPECT_FLOAT_EQ(cloud->transform().localPosition.y, c.expected);
    EXPECT_FLOAT_EQ(cloud->transform().localPosition.x, 30);
    EXPECT_FLOAT_EQ(cloud->transform().localPosition.z, 5);
}

// 1190 + 20 = 1210 passes the top and lands on exactly -200, without carrying the extra 10 over.
// Landing on 1200 or -200 itself does not wrap. Depth 0.5 turns 40 into 20, and depth 0 adds
// nothing, yet a cloud already at 1300 is still wrapped.
INSTANTIATE_TEST_SUITE_P(Moves, CloudSlotTest,
                         ::testing::Values(CloudCase{1, 1190, 20, -200}, CloudCase{1, -190, -20, 1200},
                                           CloudCase{1, 1190, 10, 1200}, CloudCase{1, -190, -10, -200},
                                           CloudCase{0.5f, 100, 40, 120}, CloudCase{2, 100, -30, 40},
                                           CloudCase{0, 1300, 50, -200}));

}  // namespace
}  // namespace game
