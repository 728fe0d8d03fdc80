/*
 * Checks the punch curve, loop names, and punch and shake tweens run on a manual clock. Virtual
 * frames of 0.05 seconds make the progress at each check predictable.
 */
#include "widgets/MotionTweens.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "widgets/FrameDriver.h"
#include "widgets/Tweens.h"

namespace widgets {
namespace {

TEST(MotionTweensTest, PunchCurveIsZeroAtTheEndsAndDiesOut) {
    EXPECT_EQ(MotionTweens::Punch(0), 0);
    EXPECT_EQ(MotionTweens::Punch(1), 0);
    EXPECT_GT(MotionTweens::Punch(0.05f), 0.5f);
    EXPECT_LT(std::fabs(MotionTweens::Punch(0.8f)), 0.01f);
}

TEST(MotionTweensTest, LoopNames) {
    EXPECT_EQ(MotionTweens::LoopTypeFromName("loop"), LoopType::Restart);
    EXPECT_EQ(MotionTweens::LoopTypeFromName("pingPong"), LoopType::PingPong);
    EXPECT_EQ(MotionTweens::LoopTypeFromName("NONE"), LoopType::None);
    EXPECT_EQ(MotionTweens::LoopTypeFromName("bounce"), std::nullopt);
}

TEST(MotionTweensTest, PunchPositionLeavesAndReturnsHome) {
    widgets_test::FrameDriver driver;
    engine::SceneObject* object = driver.runtime.CreateObject("o");
    // A home position other than zero shows that the tween works relative to the start and
    // restores it.
    object->transform().localPosition = {1, 2, 3};
    bool done = false;
    MotionTweens::PunchPosition(*object, {0, 4, 0}, 0.5f).OnComplete([&] { done = true; });
    // 0.05 of 0.5 seconds is progress 0.1. For y to pass 3.5, Punch(0.1) must exceed (3.5 - 2) / 4
    // = 0.375.
    driver.Frame(0.05);
    EXPECT_GT(object->transform().localPosition.y, 3.5f);  // 2 + 4 * Punch(0.1)
    // Brings the total to 0.55 seconds, just past the end.
    driver.Frames(10, 0.05);
    EXPECT_TRUE(done);
    EXPECT_EQ(object->transform().localPosition, engine::Vector3(1, 2, 3));
}

TEST(MotionTweensTest, LoopedShakeIsStoppedByStopAll) {
    widgets_test::FrameDriver driver;
    engine::SceneObject* object = driver.runtime.CreateObject("o");
    MotionTweens::ShakeRotation(*object, {5, 5, 5}, 0.3f).SetLoop(LoopType::Restart);
    // One second covers more than three passes of 0.3 seconds, so a count of 1 means the loop
    // restarted without piling up tweens.
    driver.Frames(20, 0.05);
    EXPECT_EQ(Tweens::Count(*object), 1);
    Tweens::StopAll(*object);
    driver.Frame(0.05);
    EXPECT_EQ(Tweens::Count(*object), 0);
}

}  // namespace
}  // namespace widgets
