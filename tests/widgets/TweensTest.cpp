/*
 * Checks tweens frame by frame. A call on Tweens starts one on a scene object and returns a
 * handle, on which delay, ease, loop and callbacks are chained; the runtime's TweenSystem then
 * moves it on with each frame the driver runs. Fixed time steps let delays, pass ends and turns be
 * compared as sequences of values. Further tests settle what pauses, stops or drops a tween, which
 * component it drives, and what an old handle may still do once its tween has ended and been
 * reused for another.
 */
#include "widgets/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameDriver.h"
#include "MessageRecorder.h"
#include "widgets/Label.h"
#include "widgets/Panel.h"
#include "widgets/Sprite.h"
#include "widgets/TweenSystem.h"

namespace widgets {
namespace {

using widgets_test::MessageRecorder;

class TweensTest : public ::testing::Test {
protected:
    // The recorder sits on the tweened object itself, because methods given by name are called
    // there unless a callback target is set.
    TweensTest() {
        object = scene.runtime.CreateObject("Tweened");
        recorder = object->AddComponent<MessageRecorder>();
    }

    // Runs frames of dt and records the value seen after each frame.
    std::vector<float> Record(int frames, double dt, const float& value) {
        // The value is a reference to the variable the tween's callback writes, so each read after
        // a frame picks up that frame's result.
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            scene.Frame(dt);
            seen.push_back(value);
        }
        return seen;
    }

    static void ExpectValues(const std::vector<float>& actual, const std::vector<float>& expected) {
        // A length mismatch returns from this helper before the loop can read past the end of the
        // shorter list. It does not end the calling test.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "frame " << i + 1;
    }

    widgets_test::FrameDriver scene;
    engine::SceneObject* object = nullptr;
    MessageRecorder* recorder = nullptr;
};

TEST_F(TweensTest, DelayThenLinearRunToTheExactEnd) {
    // -1 lies outside the tween's range, so a -1 in the recorded list means that the callback has
    // not run yet.
    float value = -1;
    int completions = 0;
    Tweens::Value(*object, 0, 1, 0.4f).SetDelay(0.2f).OnUpdate([&](float v) { value = v; }).OnComplete([&] {
        ++completions;
    });
    // Nothing during the delay; the first pass starts at 0.2 s.
    ExpectValues(Record(7, 0.1, value), {-1, 0, 0.25f, 0.5f, 0.75f, 1, 1});
    // The seventh frame comes after the end: the value stays 1 and completion is not reported
    // again.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::Count(*object), 0);
}

TEST_F(TweensTest, AFloatFrameDeltaDoesNotCostAnExtraFrame) {
    // 0.02 is not exact in float; 30 frames must still end a 0.6 s tween.
    int endFrame = 0;
    Tweens::Value(*object, 0, 1, 0.6f).OnComplete([&] { endFrame = static_cast<int>(scene.runtime.time().frameCount); });
    // The frame count is compared with this starting point, so the result does not depend on
    // frames run earlier.
    const long start = scene.runtime.time().frameCount;
    scene.Frames(30, 0.02);
    EXPECT_EQ(endFrame - start, 30);
}

TEST_F(TweensTest, RestartSnapsBackAndWaitsTheDelayAgain) {
    float value = -1;
    // The end value 1 never shows here: frame 6 ends the pass and already gives 0. Frames 7 and 8
    // wait out the delay again, and frame 9 is back at 0.25.
    Tweens::Value(*object, 0, 1, 0.2f).SetDelay(0.1f).SetLoop(LoopType::Restart).OnUpdate([&](float v) { value = v; });
    // Pass: 0.1 s delay then 0.2 s; at the pass end the value snaps to 0.
    ExpectValues(Record(10, 0.05, value), {-1, 0, 0.25f, 0.5f, 0.75f, 0, 0, 0, 0.25f, 0.5f});
}

TEST_F(TweensTest, PingPongRunsBackAfterWaitingTheDelayAgain) {
    float value = -1;
    // Unlike Restart, the pass end itself is seen: frame 3 gives 1, frame 4 still holds it while
    // the delay runs, and frame 5 is halfway back.
    Tweens::Value(*object, 0, 1, 0.2f).SetDelay(0.1f).SetLoop(LoopType::PingPong).OnUpdate([&](float v) { value = v; });
    // Forward, hold 1 through the delay, back, hold 0 through the delay, forward.
    ExpectValues(Record(10, 0.1, value), {0, 0.5f, 1, 1, 0.5f, 0, 0, 0.5f, 1, 1});
}

TEST_F(TweensTest, PingPongBackwardRetracesTheEasedCurve) {
    float value = -1;
    // InQuad squares the progress: 0.25, 0.5 and 0.75 give 0.0625, 0.25 and 0.5625. The way back
    // reads the same curve in reverse, so its first frame is 0.5625. Easing the return as a new
    // run from 1 to 0 would give 0.9375 there.
    Tweens::Value(*object, 0, 1, 0.4f).SetEase(Ease::InQuad).SetLoop(LoopType::PingPong).OnUpdate([&](float v) {
        value = v;
    });
    ExpectValues(Record(6, 0.1, value), {0.0625f, 0.25f, 0.5625f, 1, 0.5625f, 0.25f});
}

TEST_F(TweensTest, ALoopWithAPassCountEndsAndCompletes) {
    float value = -1;
    int completions = 0;
    // The count is in single passes, so 2 means once forward and once back: 5, 10, 5, 0.
    // Completion comes once, after the last pass, not at each turn.
    Tweens::Value(*object, 0, 10, 0.2f)
        .SetLoop(LoopType::PingPong, 2)
        .OnUpdate([&](float v) { value = v; })
        .OnComplete([&] { ++completions; });
    ExpectValues(Record(5, 0.1, value), {5, 10, 5, 0, 0});
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, CompletionByMethodNameCarriesItsTextOnce) {
    // The recorder's method "Str" is called with the text "1" and logs the two as "Str:1".
    Tweens::Value(*object, 0, 1, 0.3f).OnComplete("Str", std::string("1"));
    scene.Frames(2, 0.1);
    EXPECT_TRUE(recorder->calls.empty());
    scene.Frame(0.1);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Str:1"}));
    scene.Frames(3, 0.1);
    EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(TweensTest, UpdateByMethodNameGoesToTheCallbackTarget) {
    engine::SceneObject* other = scene.runtime.CreateObject("Listener");
    auto* listener = other->AddComponent<MessageRecorder>();
    // The target is set last and still applies to both names given before it, so the order in the
    // chain does not matter here. From 2 to 4 in two frames gives 3, then 4.
    Tweens::Value(*object, 2, 4, 0.2f).OnUpdate(std::string("Float")).OnComplete("A").SetCallbackTarget(other);
    scene.Frames(2, 0.1);
    ASSERT_EQ(listener->floats.size(), 2u);
    EXPECT_NEAR(listener->floats[0], 3.f, 1e-5f);
    EXPECT_NEAR(listener->floats[1], 4.f, 1e-5f);
    EXPECT_EQ(listener->calls.back(), "A");
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(TweensTest, AMissingMethodIsIgnored) {
    // The recorder answers to neither name. The tween must still run to its end and be removed.
    Tweens::Value(*object, 0, 1, 0.1f).OnUpdate(std::string("NoSuchStep")).OnComplete("NoSuchEnd");
    scene.Frames(2, 0.1);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_EQ(Tweens::Count(*object), 0);
}

TEST_F(TweensTest, TweensPauseWhileTheObjectIsInactive) {
    float value = -1;
    Tweens::Value(*object, 0, 1, 1.f).OnUpdate([&](float v) { value = v; });
    scene.Frames(3, 0.1);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    // The 0.5 s spent inactive do not count, but the tween is kept, so Count stays 1. Once active
    // again it goes on from 0.3, and six more frames give 0.9.
    object->SetActive(false);
    scene.Frames(5, 0.1);
    EXPECT_NEAR(value, 0.3f, 1e-5f);
    EXPECT_EQ(Tweens::Count(*object), 1);
    object->SetActive(true);
    scene.Frames(6, 0.1);
    EXPECT_NEAR(value, 0.9f, 1e-5f);
    scene.Frame(0.1);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(Tweens::Count(*object), 0);
}

TEST_F(TweensTest, AnInactiveParentPausesToo) {
    engine::SceneObject* child = object->CreateChild("Child");
    Tweens::MoveLocalX(*child, 10, 0.2f);
    // The child is not switched off itself; an inactive parent is enough to hold its tween.
    object->SetActive(false);
    scene.Frames(4, 0.1);
    EXPECT_EQ(child->transform().localPosition.x, 0.f);
}

TEST_F(TweensTest, StopAllEndsTheObjectsTweensWithoutCompletion) {
    engine::SceneObject* child = object->CreateChild("Child");
    Tweens::Value(*object, 0, 1, 0.5f).OnComplete("A");
    Tweens::ScaleTo(*object, {2, 2, 2}, 0.5f);
    Tweens::MoveLocalY(*child, 5, 0.5f);
    scene.Frame(0.1);
    // One frame of 0.1 s has taken the scale a fifth of the way from 1 to 2. Stopping leaves it at
    // 1.2, neither finished nor put back. The child's tween is not covered by this call and runs
    // on to 5.
    Tweens::StopAll(*object);
    EXPECT_EQ(Tweens::Count(*object), 0);
    EXPECT_EQ(Tweens::Count(*child), 1);
    scene.Frames(6, 0.1);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_NEAR(object->transform().localScale.x, 1.2f, 1e-5f);
    EXPECT_EQ(child->transform().localPosition.y, 5.f);
}

TEST_F(TweensTest, StopAllWithChildrenReachesTheSubtree) {
    engine::SceneObject* child = object->CreateChild("Child");
    engine::SceneObject* grandchild = child->CreateChild("Grandchild");
    Tweens::MoveLocalY(*grandchild, 5, 0.5f);
    Tweens::MoveLocalY(*object, 5, 0.5f);
    // The stop starts at the middle object: it reaches the grandchild below, but not the object
    // above, whose move still ends at 5.
    Tweens::StopAll(*child, true);
    scene.Frames(6, 0.1);
    EXPECT_EQ(grandchild->transform().localPosition.y, 0.f);
    EXPECT_EQ(object->transform().localPosition.y, 5.f);
}

TEST_F(TweensTest, ATweenMadeInACompletionStartsTheNextFrame) {
    std::vector<long> frames;
    Tweens::Value(*object, 0, 1, 0.1f).OnComplete([&] {
        frames.push_back(scene.runtime.time().frameCount);
        // This tween is just one frame long, so a step in the frame that creates it would finish
        // it there and make the difference 0. Starting in the next frame makes it 1.
        Tweens::Value(*object, 0, 1, 0.1f).OnComplete([&] { frames.push_back(scene.runtime.time().frameCount); });
    });
    scene.Frames(3, 0.1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1] - frames[0], 1);
}

TEST_F(TweensTest, ADestroyedObjectsTweensAreDropped) {
    engine::SceneObject* doomed = scene.runtime.CreateObject("Doomed");
    int completions = 0;
    Tweens::MoveLocalX(*doomed, 5, 0.3f).OnComplete([&] { ++completions; });
    scene.Frame(0.1);
    // Destroyed a third of the way through. The tween must end without a completion and must not
    // write to the object in later frames.
    doomed->Destroy();
    scene.Frames(5, 0.1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweensTest, IgnoringTimeScaleRunsWhileThePauseHoldsTime) {
    Tweens::MoveLocalX(*object, 10, 0.2f).SetIgnoreTimeScale(true);
    engine::SceneObject* scaled = scene.runtime.CreateObject("Scaled");
    Tweens::MoveLocalX(*scaled, 10, 0.2f);
    // At scale 0 the game clock adds nothing, so the plain tween stays at 0. The one that ignores
    // the scale still gets 0.1 s a frame and arrives at 10.
    scene.runtime.SetTimeScale(0);
    scene.Frames(2, 0.1);
    EXPECT_EQ(object->transform().localPosition.x, 10.f);
    EXPECT_EQ(scaled->transform().localPosition.x, 0.f);
}

TEST_F(TweensTest, MovesStartFromWhereTheObjectIsWhenTheyStart) {
    object->transform().localPosition = {1, 2, 3};
    // The start value is read when the delay ends, not here. The second frame is halfway from 4 to
    // 12, which is 8; a start from the old 2 would give 7.
    Tweens::MoveLocalY(*object, 12, 0.2f).SetDelay(0.1f);
    object->transform().localPosition.y = 4;  // moved again before the tween starts
    scene.Frames(2, 0.1);
    EXPECT_EQ(object->transform().localPosition.y, 8.f);
    EXPECT_EQ(object->transform().localPosition.x, 1.f);
    EXPECT_EQ(object->transform().localPosition.z, 3.f);
}

TEST_F(TweensTest, MoveWorldFollowsTheParentsPose) {
    engine::SceneObject* parent = scene.runtime.CreateObject("Parent");
    parent->transform().localPosition = {100, 0, 0};
    engine::SceneObject* child = parent->CreateChild("Child");
    // The target is in world space. With the parent at x 100, world 110 means a local x of 10.
    Tweens::MoveWorld(*child, {110, 20, 0}, 0.2f);
    scene.Frames(2, 0.1);
    EXPECT_NEAR(child->transform().localPosition.x, 10.f, 1e-4f);
    EXPECT_NEAR(child->transform().localPosition.y, 20.f, 1e-4f);
}

TEST_F(TweensTest, RotateByLoopsKeepTurning) {
    // A full turn in 2 s is -18 degrees per 0.1 s frame, so five frames give -90. The later check
    // comes 20 frames on, exactly one pass, and so finds the same angle.
    Tweens::RotateBy(*object, {0, 0, -360}, 2.f).SetLoop(LoopType::Restart);
    scene.Frames(5, 0.1);
    EXPECT_NEAR(object->transform().localEulerAngles.z, -90.f, 1e-3f);
    scene.Frames(20, 0.1);  // 2.5 s: half a turn into the second pass
    EXPECT_NEAR(object->transform().localEulerAngles.z, -90.f, 1e-3f);
}

TEST_F(TweensTest, RotateToZKeepsTheOtherAngles) {
    object->transform().localEulerAngles = {10, 20, 0};
    // The duration is one frame long, so a single frame lands on the end value. Only z is written;
    // 10 and 20 must survive.
    Tweens::RotateToZ(*object, -10, 0.05f);
    scene.Frame(0.05);
    EXPECT_EQ(object->transform().localEulerAngles, (engine::Vector3{10, 20, -10}));
}

TEST_F(TweensTest, AlphaDrivesThePanelOrElseTheWidgets) {
    auto* panel = object->AddComponent<Panel>();
    Tweens::AlphaTo(*object, 0, 0.2f);
    engine::SceneObject* text = scene.runtime.CreateObject("Text");
    auto* label = text->AddComponent<Label>();
    auto* sprite = text->AddComponent<Sprite>();
    // This object has no panel, so both widgets on it are driven. SetFrom replaces the current
    // alpha as the start: halfway from 0 to 0.5 is 0.25.
    Tweens::AlphaTo(*text, 0.5f, 0.2f).SetFrom(0.f);
    scene.Frame(0.1);
    EXPECT_NEAR(panel->alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(label->alpha(), 0.25f, 1e-5f);
    EXPECT_NEAR(sprite->alpha(), 0.25f, 1e-5f);
}

TEST_F(TweensTest, ColorDrivesTheWidgets) {
    auto* label = object->AddComponent<Label>();
    // Each channel moves by itself: halfway to black red is 0.5, while alpha goes from 1 to 1 and
    // stays.
    Tweens::ColorTo(*object, {0, 0, 0, 1}, 0.2f);
    scene.Frame(0.1);
    EXPECT_NEAR(label->color().r, 0.5f, 1e-5f);
    EXPECT_NEAR(label->color().a, 1.f, 1e-5f);
}

TEST_F(TweensTest, HandlesOutliveTheirTweensHarmlessly) {
    TweenHandle handle = Tweens::Value(*object, 0, 1, 0.1f);
    EXPECT_TRUE(handle.IsRunning());
    scene.Frame(0.1);
    EXPECT_FALSE(handle.IsRunning());
    // The tween has ended, so each of these calls does nothing but return a handle to chain on. No
    // "A" may arrive afterwards.
    handle.SetDelay(3).OnComplete("A").Stop();
    scene.Frame(0.1);
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(TweensTest, NamedTweensStopByName) {
    Tweens::MoveLocalX(*object, 10, 0.2f).SetName("slide");
    Tweens::MoveLocalY(*object, 10, 0.2f).SetName("rise");
    // Stopped before any frame ran, so x never leaves 0, while the other tween on the same object
    // reaches 10.
    Tweens::StopByName(*object, "slide");
    scene.Frames(2, 0.1);
    EXPECT_EQ(object->transform().localPosition.x, 0.f);
    EXPECT_EQ(object->transform().localPosition.y, 10.f);
}

TEST_F(TweensTest, EaseByNameAndAnUnknownNameKeepsTheCurve) {
    float a = 0;
    float b = 0;
    // Halfway along, this curve gives 0.5 to the fourth power, 0.0625. The unknown name below
    // leaves the default linear curve, which gives 0.5.
    Tweens::Value(*object, 0, 1, 0.2f).SetEase("easeInQuart").OnUpdate([&](float v) { a = v; });
    Tweens::Value(*object, 0, 1, 0.2f).SetEase("bogus").OnUpdate([&](float v) { b = v; });
    scene.Frame(0.1);
    EXPECT_NEAR(a, 0.0625f, 1e-6f);
    EXPECT_NEAR(b, 0.5f, 1e-6f);
}

TEST_F(TweensTest, OneSystemServesTheRuntimeAndSurvivesSceneLoads) {
    // Later calls must find this same system rather than make a second one. Its object has to
    // survive loads, or a scene change would take the system away with it.
    TweenSystem& first = TweenSystem::Of(scene.runtime);
    EXPECT_EQ(&TweenSystem::Of(scene.runtime), &first);
    EXPECT_TRUE(first.gameObject().survivesLoad());
}

TEST_F(TweensTest, AHandleKeptFromAFinishedTweenDoesNotReachTheTweenThatReusesIt) {
    // Done after two of the five frames, so its tween is free to be reused by the next one
    // started. The handle must tell its own run from that later run.
    TweenHandle old = Tweens::MoveLocal(*object, engine::Vector3(1, 0, 0), 0.1f);
    scene.Frames(5, 0.05);
    ASSERT_FALSE(old.IsRunning());
    engine::SceneObject* other = scene.runtime.CreateObject("Other");
    TweenHandle fresh = Tweens::MoveLocal(*other, engine::Vector3(0, 2, 0), 1.0f);
    EXPECT_TRUE(fresh.IsRunning());
    EXPECT_FALSE(old.IsRunning());
    // Neither call may reach the new tween. A stop would end it, and a delay of 5 would hold y at
    // 0; instead ten frames bring it halfway to 2.
    old.Stop();
    old.SetDelay(5);
    scene.Frames(10, 0.05);  // half the second
    EXPECT_TRUE(fresh.IsRunning());
    EXPECT_NEAR(other->transform().localPosition.y, 1.0f, 1e-3f);
}

TEST_F(TweensTest, ATweenReusedFromTheSparesKeepsNoNameNorMethodOfItsLastRun) {
    Tweens::Value(*object, 0, 1, 0.1f).SetName("pulse").OnUpdate("Float").OnComplete("A");
    scene.Frames(5, 0.05);
    ASSERT_EQ(recorder->calls.back(), "A");
    // Emptied so that any later entry can only come from a method name carried over into the next
    // tween.
    recorder->calls.clear();
    // The next tween takes the finished one's place among the spares.
    TweenHandle fresh = Tweens::Value(*object, 0, 1, 0.2f);
    // Had the name stayed on the reused tween, this stop would end it. It must run its own 0.2 s
    // instead, and without calling "Float" or "A".
    TweenSystem::Of(scene.runtime).Stop(*object, false, "pulse");
    EXPECT_TRUE(fresh.IsRunning());
    scene.Frames(6, 0.05);
    EXPECT_FALSE(fresh.IsRunning());
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(TweensTest, StoppingAnObjectsTweensReachesItsChildrenOnlyWhenAsked) {
    engine::SceneObject* child = object->CreateChild("Child");
    engine::SceneObject* stranger = scene.runtime.CreateObject("Stranger");
    // All three last 1 s and no frame is run, so a handle that reports not running can only have
    // been stopped.
    TweenHandle own = Tweens::MoveLocal(*object, engine::Vector3(1, 0, 0), 1.0f);
    TweenHandle below = Tweens::MoveLocal(*child, engine::Vector3(1, 0, 0), 1.0f);
    TweenHandle apart = Tweens::MoveLocal(*stranger, engine::Vector3(1, 0, 0), 1.0f);
    TweenSystem::Of(scene.runtime).Stop(*object, false);
    EXPECT_FALSE(own.IsRunning());
    EXPECT_TRUE(below.IsRunning());
    // The object's own tween is gone by now; the call still goes on to the child's. The stranger
    // lies outside the subtree and keeps running.
    TweenSystem::Of(scene.runtime).Stop(*object, true);
    EXPECT_FALSE(below.IsRunning());
    EXPECT_TRUE(apart.IsRunning());
}

}  // namespace
}  // namespace widgets
