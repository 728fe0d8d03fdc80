/*
 * Runs several motion components frame by frame and checks when their tweens start, how many are
 * alive and that the object ends where it began. Scale, position and rotation motions can start on
 * Start, after a delay, or through SetDisabled, and may repeat. The tests count the tweens on an
 * object to tell running from idle and read its transform to see the effect. The first frame
 * carries no time, which matters wherever elapsed time is worked out from a number of frames.
 */
#include "scene_scripts/ObjTweenMotion.h"

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "scene_scripts/ObjGUI.h"
#include "scene_scripts/ObjPunchPosition.h"
#include "scene_scripts/ObjRotator.h"
#include "scene_scripts/ObjShakeRotation.h"
#include "scene_scripts/SceneScriptFixture.h"
#include "widgets/Tweens.h"

namespace game {
namespace {

class ObjTweenMotionTest : public testing::SceneScriptFixture {
protected:
    template <class T>
    T* Make(const std::function<void(T&)>& configure = {}) {
        // The settings are applied after the component is added but before any frame, so they are
        // in place when Start runs. An empty std::function throws when called, hence the test
        // before the call.
        engine::SceneObject* object = runtime.CreateObject("Moving");
        T* component = object->AddComponent<T>();
        if (configure) configure(*component);
        return component;
    }
    int Tweens(engine::Component* c) { return widgets::Tweens::Count(c->gameObject()); }
};

TEST_F(ObjTweenMotionTest, ObjGUIPunchesItsScaleOnStartAndComesBack) {
    auto* gui = Make<ObjGUI>([](ObjGUI& g) {
        g.m_punchScaleLoopOnStart = true;
        g.m_loopOption = "none";
    });
    Frame();
    EXPECT_EQ(Tweens(gui), 1);
    Frames(3);
    EXPECT_GT(gui->gameObject().transform().localScale.x, 1.05f);  // driven away
    // The run lasts 2 s. The 63 frames after the first one cover 2.1 s, so the tween has ended and
    // must have put the scale back to exactly one.
    Frames(60);
    EXPECT_EQ(Tweens(gui), 0);
    EXPECT_EQ(gui->gameObject().transform().localScale, engine::Vector3::One());
}

TEST_F(ObjTweenMotionTest, LoopForeverRestartsARunThatDoesNotRepeat) {
    auto* gui = Make<ObjGUI>([](ObjGUI& g) { g.m_loopOption = "none"; });
    Frame();
    gui->EnableTarvex(true);
    Frames(70);  // past the 2 s run
    // A single run would have ended by now, so a live tween shows that a new one was started in
    // its place.
    EXPECT_EQ(Tweens(gui), 1);
    gui->DisableTarvex();
    // The extra frame shows that the loop does not start the motion again once it has been
    // disabled.
    Frame();
    EXPECT_EQ(Tweens(gui), 0);
}

// The components take their flags in different positions: a true second argument starts ObjGUI and
// ObjShakeRotation, while ObjPunchPosition needs the third. The first round of calls sets other
// flags and must start nothing.
TEST_F(ObjTweenMotionTest, SetDisabledKeysOnItsOwnFlag) {
    auto* gui = Make<ObjGUI>();
    auto* punch = Make<ObjPunchPosition>();
    auto* shake = Make<ObjShakeRotation>();
    Frame();
    gui->SetDisabled(true, false, true);
    punch->SetDisabled(false, true, false);
    shake->SetDisabled(true, false);
    EXPECT_EQ(Tweens(gui) + Tweens(punch) + Tweens(shake), 0);
    gui->SetDisabled(false, true, false);
    punch->SetDisabled(false, false, true);
    shake->SetDisabled(false, true);
    EXPECT_EQ(Tweens(gui), 1);
    EXPECT_EQ(Tweens(punch), 1);
    EXPECT_EQ(Tweens(shake), 1);
}

// Each motion has to return to the home it had before the first run. If the second run took the
// displaced value at frame 4 as its home, the object would settle in the wrong place.
TEST_F(ObjTweenMotionTest, StackedMotionsAllSpringBackHome) {
    auto* gui = Make<ObjGUI>();
    auto* punch = Make<ObjPunchPosition>([](ObjPunchPosition& p) { p.m_hitPunchPosition = {0, 2, 0}; });
    auto* shake = Make<ObjShakeRotation>([](ObjShakeRotation& s) { s.m_shakeRotation = {0, 0, 30}; });
    punch->gameObject().transform().localPosition = {1, 1, 1};
    shake->gameObject().transform().localEulerAngles = {0, 0, 10};
    Frame();
    // A second motion starts while the first has the field driven away.
    for (int run = 0; run < 2; ++run) {
        gui->SetDisabled(false, true, false);
        punch->SetDisabled(false, false, true);
        shake->SetDisabled(false, true);
        Frames(4);
    }
    // 120 frames are 4 s, long enough for both runs to end. The comparisons are exact, so the
    // final values must be home itself and not merely close to it.
    Frames(120);
    EXPECT_EQ(Tweens(gui) + Tweens(punch) + Tweens(shake), 0);
    EXPECT_EQ(gui->gameObject().transform().localScale, engine::Vector3::One());
    EXPECT_EQ(punch->gameObject().transform().localPosition, engine::Vector3(1, 1, 1));
    EXPECT_EQ(shake->gameObject().transform().localEulerAngles, engine::Vector3(0, 0, 10));
}

TEST_F(ObjTweenMotionTest, DelayedStartWithZeroMaximumStartsOnTheFirstTimedFrame) {
    auto* punch = Make<ObjPunchPosition>([](ObjPunchPosition& p) {
        p.m_delayStart = true;
        p.m_punchPositionLoopOnStart = true;
        p.m_hitPunchPosition = {0, 1, 0};
    });
    Frame();  // the very first frame has no time: still waiting
    EXPECT_TRUE(punch->m_delayStart);
    EXPECT_EQ(Tweens(punch), 0);
    Frame();
    EXPECT_FALSE(punch->m_delayStart);
    // The waiting flag is dropped in the same frame in which the punch begins.
    EXPECT_EQ(Tweens(punch), 1);
}

// The delay still runs out, since 30 frames pass the 0.5 s limit and clear the flag, but no motion
// follows because starting on Start was not asked for.
TEST_F(ObjTweenMotionTest, DelayedStartWithoutLoopOnStartDoesNothing) {
    auto* shake = Make<ObjShakeRotation>([](ObjShakeRotation& s) {
        s.m_delayStart = true;
        s.m_delayStartTimerMax = 0.5f;
    });
    Frames(30);
    EXPECT_FALSE(shake->m_delayStart);
    EXPECT_EQ(Tweens(shake), 0);
}

// Each run waits 0.5 s and then punches for 1 s. The first punch lasts from 0.5 s to 1.5 s, and
// the second would begin at 2.0 s.
TEST_F(ObjTweenMotionTest, RepeatingPunchReturnsHomeEveryRun) {
    auto* punch = Make<ObjPunchPosition>([](ObjPunchPosition& p) {
        p.m_punchPositionLoopOnStart = true;
        p.m_hitPunchPosition = {2, 0, 0};
        p.m_hitPunchTransitionTime = 1;
        p.m_delayBetweenPunches = 0.5f;
    });
    punch->gameObject().transform().localPosition = {3, 0, 0};
    // Ten frames hold 0.3 s, as the first has no time.
    Frames(10);  // the first run also waits its delay
    EXPECT_FLOAT_EQ(punch->gameObject().transform().localPosition.x, 3);
    Frames(9);  // 0.6 s: punching
    EXPECT_NE(punch->gameObject().transform().localPosition.x, 3);
    Frames(30);  // 1.6 s: in the wait before the second run
    EXPECT_FLOAT_EQ(punch->gameObject().transform().localPosition.x, 3);
    // The tween stays alive during the wait, so a count of one does not mean that the object is
    // moving.
    EXPECT_EQ(Tweens(punch), 1);
}

TEST_F(ObjTweenMotionTest, ShakeStaysWithinItsAmountAndSettles) {
    auto* shake = Make<ObjShakeRotation>([](ObjShakeRotation& s) {
        s.m_shakeRotation = {0, 0, 10};
        s.m_time = 1;
    });
    Frame();
    shake->SetDisabled(false, true);
    float largest = 0;
    for (int i = 0; i < 40; ++i) {
        Frame();
        // The shake swings both ways, so the size of the angle is compared and not its signed
        // value.
        largest = std::max(largest, std::fabs(shake->gameObject().transform().localEulerAngles.z));
    }
    EXPECT_GT(largest, 0);
    EXPECT_LE(largest, 10);
    // 40 frames last longer than the 1 s shake, so the rotation must be back at its start.
    EXPECT_EQ(shake->gameObject().transform().localEulerAngles, engine::Vector3{});
}

// m_lateInit stays true until there is a collider to remove, which lets the collider arrive after
// Start. Once one has been removed the flag drops, and a collider added later is left in place.
TEST_F(ObjTweenMotionTest, ButtonColliderIsRemovedOnce) {
    auto* gui = Make<ObjGUI>([](ObjGUI& g) { g.m_removeButtonCollision = true; });
    Frame();
    EXPECT_TRUE(gui->m_lateInit);  // no collider yet
    gui->gameObject().AddComponent<engine::BoxCollider>();
    Frames(2);
    EXPECT_EQ(gui->gameObject().GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_FALSE(gui->m_lateInit);
    gui->gameObject().AddComponent<engine::BoxCollider>();
    Frames(2);
    EXPECT_NE(gui->gameObject().GetComponent<engine::BoxCollider>(), nullptr);
}

// 36 steps of 0.1 s are 3.6 s, so 90 degrees means 25 degrees per second about y. The separate
// first frame uses up the one without time, and the tolerance covers rounding summed over the
// steps.
TEST_F(ObjTweenMotionTest, RotatorTurnsAQuarterIn3Point6Seconds) {
    auto* rotator = Make<ObjRotator>();
    Frame();
    Frames(36, 0.1);
    EXPECT_NEAR(rotator->gameObject().transform().localEulerAngles.y, 90, 1e-2);
}

TEST_F(ObjTweenMotionTest, RotationAboutALocalAxisFollowsTheObjectsFrame) {
    // An object turned 90 degrees about y has its local x along world -z; a
    // turn about its local z is then a turn about world x.
    const engine::Vector3 turned = ObjRotator::RotateAboutLocalAxis({0, 90, 0}, {0, 0, 1}, 30);
    // One rotation can be written as several Euler triples, so a turned vector is compared instead
    // of the angles.
    const engine::Vector3 probe = engine::RotateByEuler(turned, {0, 1, 0});
    // The local turn is applied first and the object's own orientation second. The up vector
    // becomes (-0.5, 0.866, 0) after 30 degrees about z, and then (0, 0.866, 0.5) because local x
    // points along world -z. The reverse order would turn about world z instead.
    const engine::Vector3 want = engine::RotateByEuler({0, 90, 0}, engine::RotateByEuler({0, 0, 30}, {0, 1, 0}));
    EXPECT_NEAR(probe.x, want.x, 1e-4);
    EXPECT_NEAR(probe.y, want.y, 1e-4);
    EXPECT_NEAR(probe.z, want.z, 1e-4);
}

}  // namespace
}  // namespace game
