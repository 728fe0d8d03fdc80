/*
 * Checks sprite animation by stepping a scene in exact binary fractions of a second and watching
 * which atlas sprite the widget shows. The fixture builds an atlas, a sprite and the animation on
 * one object, and the tests then adjust the animation's fields before the first frame runs.
 * Looping, stopping, switching off, restarting and the choice of frames are all read back through
 * the sprite name, the index or the object's active flag.
 */
#include "ui/UISpriteAnimation2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "widgets/Atlas.h"
#include "widgets/FrameDriver.h"
#include "widgets/Sprite.h"

namespace game {
namespace {

// Frames of 1/64 s and 8 frames per second: every sum of frame times is exact,
// so a frame interval of 0.125 s is passed on the ninth frame after the last step.
constexpr double kFrame = 1.0 / 64.0;

class UISpriteAnimation2Test : public ::testing::Test {
protected:
    // Puts the sprite and its atlas on the object before the animation. A second call repoints
    // object and sprite at the new scene object, while the earlier one stays in the scene.
    UISpriteAnimation2* Make(const std::vector<std::string>& sprites, const std::string& prefix = "") {
        auto atlas = std::make_shared<widgets::Atlas>("Effects");
        for (const std::string& name : sprites) atlas->AddSprite(name, 10, 10);
        object = scene.runtime.CreateObject("Animation");
        sprite = object->AddComponent<widgets::Sprite>();
        sprite->SetAtlas(atlas);
        auto* animation = object->AddComponent<UISpriteAnimation2>();
        animation->mFPS = 8;
        animation->mPrefix = prefix;
        return animation;
    }

    widgets_test::FrameDriver scene;
    engine::SceneObject* object = nullptr;
    widgets::Sprite* sprite = nullptr;
};

TEST_F(UISpriteAnimation2Test, ALoopingAnimationPausesOnItsFirstFrame) {
    UISpriteAnimation2* animation = Make({"f0", "f1", "f2", "f3", "f4"});
    animation->m_LoopDelay = 1;
    std::vector<std::pair<int, std::string>> changes;  // frame number, sprite shown
    std::string shown = sprite->spriteName();
    for (int frame = 1; frame <= 130; ++frame) {
        scene.Frame(kFrame);
        // The assignment inside the call also updates shown, so a sprite that stays for several
        // frames is recorded once, at the frame where it appeared.
        if (sprite->spriteName() != shown) changes.emplace_back(frame, shown = sprite->spriteName());
    }
    // One step every 8 frames (0.125 s); the wrap to f0 starts the 1 s pause
    // (64 frames), after which the next step needs one more interval.
    const std::vector<std::pair<int, std::string>> expected = {
        {9, "f1"}, {17, "f2"}, {25, "f3"}, {33, "f4"}, {41, "f0"}, {112, "f1"}, {120, "f2"}, {128, "f3"}};
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(UISpriteAnimation2Test, WithoutLoopingItStopsOnTheLastFrameAndCanSwitchItselfOff) {
    UISpriteAnimation2* animation = Make({"f0", "f1", "f2"});
    animation->mLoop = false;
    animation->m_AnimationEndDisable = true;
    animation->m_OnEnableActive = true;
    // Steps fall on frames 9 and 17, so 17 frames end exactly on the last sprite, f2, with the
    // object still on.
    scene.Frames(17, kFrame);
    EXPECT_EQ(sprite->spriteName(), "f2");
    EXPECT_TRUE(object->activeSelf());
    // Frame 25 is where the next step is due. With no loop to wrap to, that step switches the
    // object off and leaves f2 in place.
    scene.Frames(8, kFrame);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(sprite->spriteName(), "f2");

    object->SetActive(true);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(animation->mIndex, 0);
    EXPECT_EQ(sprite->spriteName(), "f0");
    // Eight frames are enough here, although a new animation needs nine: the 1/64 s left over from
    // the last step still counts after the restart.
    scene.Frames(8, kFrame);
    EXPECT_EQ(sprite->spriteName(), "f1");
}

TEST_F(UISpriteAnimation2Test, WithoutLoopingAndWithoutSwitchingOffItStaysOnTheLastFrame) {
    UISpriteAnimation2* animation = Make({"f0", "f1"});
    animation->mLoop = false;
    scene.Frames(100, kFrame);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(sprite->spriteName(), "f1");
    // Stopping is not final: Reset goes back to the first frame and sets the animation playing
    // again.
    animation->Reset();
    EXPECT_EQ(sprite->spriteName(), "f0");
    EXPECT_TRUE(animation->isPlaying());
}

TEST_F(UISpriteAnimation2Test, ASingleFrameOrNoSpeedNeverAdvances) {
    UISpriteAnimation2* single = Make({"only"});
    sprite->SetSpriteName("only");
    scene.Frames(100, kFrame);
    EXPECT_EQ(single->mIndex, 0);
    EXPECT_EQ(sprite->spriteName(), "only");

    UISpriteAnimation2* still = Make({"a", "b"});
    still->mFPS = 0;
    // With a speed of 0 there is no usable frame interval, so the index must stay at 0 however
    // long the scene runs.
    scene.Frames(100, kFrame);
    EXPECT_EQ(still->mIndex, 0);
}

TEST_F(UISpriteAnimation2Test, TheFramesAreTheAtlasSpritesOfThePrefixInSortedOrder) {
    UISpriteAnimation2* animation = Make({"walk_3", "idle_1", "walk_1", "walk_2"}, "walk");
    // The prefix was set after the component was added, so a frame has to pass before the list is
    // built from it. Later prefix changes rebuild the list at once.
    scene.Frame(kFrame);
    EXPECT_EQ(animation->mSpriteNames, (std::vector<std::string>{"walk_1", "walk_2", "walk_3"}));
    EXPECT_EQ(animation->frames(), 3);
    animation->setNamePrefix("idle");
    EXPECT_EQ(animation->mSpriteNames, std::vector<std::string>{"idle_1"});
    animation->setNamePrefix("");
    EXPECT_EQ(animation->frames(), 4);
}

}  // namespace
}  // namespace game
