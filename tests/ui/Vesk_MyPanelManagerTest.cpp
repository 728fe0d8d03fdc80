/*
 * Tests how a panel opens, idles and closes, by stepping frames of fixed length and comparing
 * position, scale, alpha and the active flag with worked values. BringIn prepares the start pose
 * and starts the entrance tweens, idle effects such as the heartbeat or blink begin when the
 * entrance is over, and Dismiss switches the object off. The home position is recorded once by
 * init, which runs from Start or from the first BringIn, whichever comes first. Settings on the
 * panel are therefore made before either of them.
 */
#include "ui/Vesk_MyPanelManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Screen.h"
#include "widgets/FrameDriver.h"
#include "widgets/Panel.h"
#include "widgets/Tweens.h"

namespace game {
namespace {

using Action = Vesk_PanelBase::enum_Actions;
using InBring = Vesk_PanelBase::enum_InBring_Actions;

constexpr double kFrame = 0.025;  // 40 frames a second

// A main panel with its UI panel at home (10, 20) on a 1280 x 720 screen.
struct PanelUnderTest {
    // The screen size and the home position are set before the manager is added, because the
    // off-screen start poses are worked out from both.
    explicit PanelUnderTest(widgets_test::FrameDriver& scene) {
        scene.runtime.screen().SetResolution(1280, 720);
        object = scene.runtime.CreateObject("UI Root (2D)")->CreateChild("MainPanel");
        object->transform().localPosition = {10, 20, 0};
        uiPanel = object->AddComponent<widgets::Panel>();
        panel = object->AddComponent<Vesk_MyPanelManager>();
    }
    engine::SceneObject* object = nullptr;
    widgets::Panel* uiPanel = nullptr;
    Vesk_MyPanelManager* panel = nullptr;
};

class Vesk_MyPanelManagerTest : public ::testing::Test {
protected:
    // The helper is a local, but only its pointers are copied out; the scene's runtime keeps the
    // objects alive after it is gone.
    Vesk_MyPanelManagerTest() {
        PanelUnderTest made(scene);
        object = made.object;
        uiPanel = made.uiPanel;
        panel = made.panel;
    }

    // Gives a reference to the live transform, so a value needed for a later comparison has to be
    // copied.
    const engine::Vector3& pos() const { return object->transform().localPosition; }
    const engine::Vector3& scale() const { return object->transform().localScale; }

    widgets_test::FrameDriver scene;
    engine::SceneObject* object = nullptr;
    widgets::Panel* uiPanel = nullptr;
    Vesk_MyPanelManager* panel = nullptr;
};

// One expected snapshot. With frames at 0 it describes the pose straight after BringIn, before any
// tween step, and active is false for kinds that close themselves at the end.
struct EntranceCase {
    Action kind;
    int frames;  // after BringIn, 0.025 s each
    float x, y, scaleX, scaleY, alpha;
    bool active;
};

// Home (10, 20); W = 1280, so 1.55 W = 1984 and 2.4 W = 3072; H = 720, 1.55 H = 1116.
const EntranceCase kEntrances[] = {
    {Action::DisableAlpha, 0, 10, 20, 1, 1, 0, true},
    {Action::DisableAlpha, 2, 10, 20, 1, 1, 0.5f, true},
    {Action::DisableAlpha, 4, 10, 20, 1, 1, 1, true},
    {Action::Alpha, 10, 10, 20, 1, 1, 0.0128f, true},
    {Action::Alpha, 25, 10, 20, 1, 1, 0.5f, true},
    {Action::Alpha, 50, 10, 20, 1, 1, 1, true},
    {Action::Left, 0, -1974, 20, 1, 1, 0, true},
    {Action::Left, 5, -982, 20, 1, 1, 0.5f, true},
    {Action::Left, 10, 10, 20, 1, 1, 1, true},
    {Action::Right, 0, 1994, 20, 1, 1, 0, true},
    {Action::Right, 5, 1002, 20, 1, 1, 0.5f, true},
    {Action::Right, 10, 10, 20, 1, 1, 1, true},
    {Action::Top, 0, 10, 1136, 1, 1, 0, true},
    {Action::Top, 5, 10, 578, 1, 1, 0.5f, true},
    {Action::Top, 10, 10, 20, 1, 1, 1, true},
    {Action::Bottom, 0, 10, -1096, 1, 1, 0, true},
    {Action::Bottom, 5, 10, -538, 1, 1, 0.5f, true},
    {Action::Bottom, 10, 10, 20, 1, 1, 1, true},
    // Scale-ups: 0.01 -> 1 in-out quartic; the alpha overshoots (out-back) and the panel keeps it at 1.
    {Action::X, 0, 10, 20, 0.001f, 1, 0, true},
    {Action::X, 2, 10, 20, 0.022672f, 1, 0.7058022f, true},
    {Action::X, 5, 10, 20, 0.505f, 1, 1, true},
    {Action::X, 10, 10, 20, 1, 1, 1, true},
    {Action::Y, 5, 10, 20, 1, 0.505f, 1, true},
    {Action::XY, 0, 10, 20, 0.001f, 0.001f, 0, true},
    {Action::XY, 5, 10, 20, 0.505f, 0.505f, 1, true},
    // Shrink-in: 1.5 -> 1 in-circular, alpha 0 -> 1 linear.
    {Action::XYInverse, 0, 10, 20, 1.5f, 1.5f, 0, true},
    {Action::XYInverse, 5, 10, 20, 1.4330127f, 1.4330127f, 0.5f, true},
    {Action::XYInverse, 10, 10, 20, 1, 1, 1, true},
    // Explosion: swells 1 -> 3 in 0.75 s while fading from 0.1 s on, closes at 0.75 s.
    {Action::XYExplo, 0, 10, 20, 1, 1, 0, true},
    {Action::XYExplo, 2, 10, 20, 1.000316f, 1.000316f, 1, true},
    {Action::XYExplo, 15, 10, 20, 2, 2, 0.0787451f, true},
    {Action::XYExplo, 30, 10, 20, 3, 3, 0.0024608f, false},
    // Passes: from 2.4 W left of home to 2.4 W right of it, 100 units around home in the middle 2 s.
    {Action::LeftToRightCenterSlow, 0, -3062, 20, 1, 1, 0, true},
    {Action::LeftToRightCenterSlow, 12, -2657.1288f, 20, 1, 1, 1, true},
    {Action::LeftToRightCenterSlow, 24, -40, 20, 1, 1, 1, true},
    {Action::LeftToRightCenterSlow, 64, 10, 20, 1, 1, 1, true},
    {Action::LeftToRightCenterSlow, 103, 58.75f, 20, 1, 1, 1, true},
    {Action::LeftToRightCenterSlow, 116, 2677.1288f, 20, 1, 1, 1, true},
    {Action::LeftToRightCenterSlow, 128, 3082, 20, 1, 1, 1, false},
    {Action::RightToLeftCenterSlow, 0, 3082, 20, 1, 1, 0, true},
    {Action::RightToLeftCenterSlow, 12, 2677.1288f, 20, 1, 1, 1, true},
    {Action::RightToLeftCenterSlow, 64, 10, 20, 1, 1, 1, true},
    {Action::RightToLeftCenterSlow, 116, -2657.1288f, 20, 1, 1, 1, true},
    {Action::RightToLeftCenterSlow, 128, -3062, 20, 1, 1, 1, false},
};

// A fresh scene per row keeps one entrance from affecting the next. The slides take 10 frames
// (0.25 s), so Left goes from 10 - 1984 = -1974 through -982 at frame 5 to 10. The slow passes
// take 24 frames in, 80 across the centre and 24 out, 128 in all.
TEST(Vesk_MyPanelManagerEntranceTest, EachKindIsWhereItShouldBeAtEachTime) {
    for (const auto& c : kEntrances) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " after " << c.frames << " frames");
        widgets_test::FrameDriver scene;
        PanelUnderTest made(scene);
        made.panel->m_CurAction = c.kind;

        // No frame has run yet, so BringIn itself has to run init. Start follows in the first
        // frame and must not init again, or the alpha would fall back to 0 during the entrance.
        made.panel->BringIn();
        scene.Frames(c.frames, kFrame);

        const auto& t = made.object->transform();
        EXPECT_NEAR(t.localPosition.x, c.x, 0.01f);
        EXPECT_NEAR(t.localPosition.y, c.y, 0.01f);
        // Frame 0 of the X kind shows the start pose, 0.001, while its tween begins at 0.01. After
        // 2 of 10 frames the quartic gives 8 * 0.2^4 = 0.0128, hence 0.01 + 0.99 * 0.0128 =
        // 0.022672.
        EXPECT_NEAR(t.localScale.x, c.scaleX, 1e-4f);
        EXPECT_NEAR(t.localScale.y, c.scaleY, 1e-4f);
        EXPECT_EQ(t.localScale.z, 1.f);
        EXPECT_NEAR(made.uiPanel->alpha(), c.alpha, 1e-4f);
        EXPECT_EQ(made.object->activeSelf(), c.active);
    }
}

TEST_F(Vesk_MyPanelManagerTest, InitRecordsHomeOnceAndMakesThePanelTransparent) {
    panel->m_CurAction = Action::Left;
    scene.Frame(kFrame);  // Start
    EXPECT_TRUE(panel->m_init);
    EXPECT_EQ(panel->alpha, 0.f);
    EXPECT_EQ(uiPanel->alpha(), 0.f);
    EXPECT_EQ(panel->m_UIPanel, uiPanel);
    EXPECT_EQ(panel->m_SaveLocalPos, (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(pos().x, -1974.f);  // the start pose
    // Moved by other code later: the entrance still ends at the first home.
    object->transform().localPosition = {500, 500, 0};
    // Home is not recorded again: x returns to the saved 10, although the object stood at 500 when
    // this was called.
    panel->BringIn();
    scene.Frames(10, kFrame);
    EXPECT_EQ(pos().x, 10.f);
    EXPECT_EQ(pos().y, 500.f);  // a left slide moves x only
}

TEST_F(Vesk_MyPanelManagerTest, DismissHidesAtOnceAndKeepsThePose) {
    panel->m_CurAction = Action::Left;
    panel->BringIn();
    scene.Frames(5, kFrame);
    panel->Dismiss();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_NEAR(pos().x, -982.f, 0.01f);
    EXPECT_NEAR(uiPanel->alpha(), 0.5f, 1e-4f);
    // Twice the length of the whole entrance, so a tween that still ran would have reached home by
    // now.
    scene.Frames(20, kFrame);
    EXPECT_NEAR(pos().x, -982.f, 0.01f);  // the tweens pause with the object
}

TEST_F(Vesk_MyPanelManagerTest, ASecondAlphaOpeningShowsAtOnce) {
    panel->m_CurAction = Action::Alpha;
    panel->BringIn();
    scene.Frames(50, kFrame);
    panel->Dismiss();
    // The alpha was left at 1 by the first opening and fades from its present value, so there is
    // nothing left to fade in.
    panel->BringIn();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(uiPanel->alpha(), 1.f);
    scene.Frame(kFrame);
    EXPECT_EQ(uiPanel->alpha(), 1.f);
}

TEST_F(Vesk_MyPanelManagerTest, ALeftPanelStartsOffScreenEveryTime) {
    panel->m_CurAction = Action::Left;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        panel->BringIn();
        // Checked before a frame runs: BringIn must move the panel off screen itself, as the
        // previous opening left it at home.
        EXPECT_EQ(pos().x, -1974.f);
        scene.Frames(10, kFrame);
        EXPECT_EQ(pos().x, 10.f);
        panel->Dismiss();
    }
}

TEST_F(Vesk_MyPanelManagerTest, DismissMidEntranceThenBringInStartsOverWithAlphaKept) {
    panel->m_CurAction = Action::Right;
    panel->BringIn();
    scene.Frames(5, kFrame);
    panel->Dismiss();
    // The position goes back to its start pose, but the alpha carries on from 0.5. That avoids a
    // flash to transparent when a panel is reopened quickly.
    panel->BringIn();
    EXPECT_EQ(pos().x, 1994.f);
    EXPECT_NEAR(panel->alpha, 0.5f, 1e-4f);
    scene.Frames(5, kFrame);
    EXPECT_NEAR(pos().x, 1002.f, 0.01f);
    EXPECT_NEAR(panel->alpha, 0.75f, 1e-4f);  // 0.5 -> 1 half way
}

TEST_F(Vesk_MyPanelManagerTest, AStartDelayShowsTheOldPoseFirst) {
    panel->m_CurAction = Action::Left;
    panel->m_StartDelay = 0.5f;
    // Starting inactive shows that BringIn switches the object on at once, even though the
    // entrance has to wait.
    object->SetActive(false);
    panel->BringIn();
    EXPECT_TRUE(object->activeSelf());
    scene.Frame(kFrame);  // Start runs init: transparent, in the start pose
    EXPECT_EQ(pos().x, -1974.f);
    EXPECT_EQ(uiPanel->alpha(), 0.f);
    object->transform().localPosition.x = 300;  // any pose; it is kept until the delay ends
    scene.Frames(18, kFrame);                   // 0.475 s
    EXPECT_EQ(pos().x, 300.f);
    scene.Frame(kFrame);  // 0.5 s: the entrance starts from the start pose, in this frame's tween step
    // One of the ten frames has passed, so the quartic gives 8 * 0.1^4 = 0.0008 of the 1984 units.
    // The nine frames that follow complete the slide.
    EXPECT_NEAR(pos().x, -1974.f + 1984.f * 0.0008f, 0.01f);
    scene.Frames(9, kFrame);
    EXPECT_EQ(pos().x, 10.f);
}

TEST_F(Vesk_MyPanelManagerTest, AutoDismissClosesWhenTheEntranceEndsWithoutIdleEffects) {
    panel->m_CurAction = Action::DisableAlpha;
    panel->m_AutoDismiss = true;
    // The heartbeat is switched on to show that it never starts: closing comes first, so the scale
    // must still be 1 at the end.
    panel->m_HeartBeat = true;
    panel->BringIn();
    scene.Frames(4, kFrame);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(scale().x, 1.f);
}

TEST_F(Vesk_MyPanelManagerTest, HeartBeatPulsesTwiceThenPausesASecond) {
    // Runs Start before the entrance is set up, so the frame numbers below count from BringIn
    // alone.
    scene.Frame(0.05);
    panel->m_CurAction = Action::DisableAlpha;
    panel->m_HeartBeat = true;
    panel->BringIn();
    std::vector<float> sx;
    // sx[i] holds the scale after frame i + 1. The entrance takes frames 1 and 2, then each leg
    // takes three frames: up by 5, down by 8, up by 11, down by 14.
    for (int i = 0; i < 40; ++i) {
        scene.Frame(0.05);
        sx.push_back(scale().x);
    }
    // Entrance ends at frame 2; each leg of 0.15 s starts the frame after the last.
    EXPECT_NEAR(sx[4], 1.2f, 1e-5f);   // frame 5
    EXPECT_NEAR(sx[7], 1.f, 1e-5f);    // frame 8
    EXPECT_NEAR(sx[10], 1.2f, 1e-5f);  // frame 11
    EXPECT_NEAR(sx[13], 1.f, 1e-5f);   // frame 14
    // The 1 s pause covers 20 frames, 15 to 34, and the next upward leg then takes frames 35 to
    // 37.
    for (int f = 14; f < 34; ++f) EXPECT_NEAR(sx[static_cast<std::size_t>(f)], 1.f, 1e-5f) << "frame " << f + 1;
    EXPECT_NEAR(sx[36], 1.2f, 1e-5f);  // frame 37, after the 1 s pause
    EXPECT_EQ(panel->m_HeartBeatCnt, 1);  // one pulse into the next pair
}

TEST_F(Vesk_MyPanelManagerTest, DalangWobblesToItsAngleAndBack) {
    panel->m_CurAction = Action::DisableAlpha;
    panel->m_Dalang = true;
    panel->BringIn();
    scene.Frames(2, 0.05);  // entrance over
    scene.Frame(0.05);      // first wobble leg, 0.05 s
    EXPECT_NEAR(object->transform().localEulerAngles.z, -10.f, 1e-4f);
    scene.Frame(0.05);
    EXPECT_NEAR(object->transform().localEulerAngles.z, 0.f, 1e-4f);
    // The count goes up once for a swing out and back, not once per leg.
    EXPECT_EQ(panel->m_DalangCnt, 1);
}

TEST_F(Vesk_MyPanelManagerTest, SpinAndDriftRunForever) {
    panel->m_CurAction = Action::DisableAlpha;
    panel->m_Rotation = true;
    panel->m_PingPong = true;
    panel->BringIn();
    scene.Frames(2, 0.05);  // entrance over; idle effects start next frame
    // Ten frames are 0.5 s, a quarter of the 2 s period: -360 / 4 = -90 degrees and 2 / 4 = 0.5
    // units up from 20.
    scene.Frames(10, 0.05);
    EXPECT_NEAR(object->transform().localEulerAngles.z, -90.f, 1e-3f);  // -360 per 2 s
    EXPECT_NEAR(pos().y, 20.5f, 1e-4f);                                  // +2 per 2 s
    scene.Frames(40, 0.05);                                              // 2 s later
    EXPECT_NEAR(object->transform().localEulerAngles.z, -90.f, 1e-3f);
    // At 2.5 s the spin has made a full turn and is at -90 again, while the drift reached 22 at 2
    // s and has come down by 0.5.
    EXPECT_NEAR(pos().y, 21.5f, 1e-4f);  // on the way back down
}

TEST_F(Vesk_MyPanelManagerTest, BlinkFadesAfterItsDelayAndComesBack) {
    panel->m_CurAction = Action::DisableAlpha;
    panel->m_Blink = true;
    panel->BringIn();
    scene.Frames(2, 0.05);  // entrance over
    scene.Frames(5, 0.05);  // 0.25 s delay
    EXPECT_NEAR(uiPanel->alpha(), 1.f, 1e-5f);
    scene.Frames(5, 0.05);  // 0.25 s fade to 0
    EXPECT_NEAR(uiPanel->alpha(), 0.f, 1e-5f);
    // Both directions wait 0.25 s first, so a full blink takes 20 frames, or 1 s.
    scene.Frames(5, 0.05);  // the delay again, holding 0
    EXPECT_NEAR(uiPanel->alpha(), 0.f, 1e-5f);
    scene.Frames(5, 0.05);
    EXPECT_NEAR(uiPanel->alpha(), 1.f, 1e-5f);
}

TEST_F(Vesk_MyPanelManagerTest, BlinkWithSwellGrowsWhileFadingThenSnapsBack) {
    panel->m_CurAction = Action::DisableAlpha;
    panel->m_Blink = true;
    panel->m_BlickScaleExplo = true;
    panel->BringIn();
    scene.Frames(2, 0.05);
    // Five frames of delay and four of the five fade frames, so the swell is close to its end but
    // has not been reset.
    scene.Frames(9, 0.05);  // delay, then most of the fade
    EXPECT_GT(scale().x, 1.5f);
    EXPECT_EQ(scale().x, scale().y);
    // Unlike the plain blink, this variant does not fade back in: scale and alpha both jump to 1
    // in the frame that ends the pass.
    scene.Frame(0.05);  // the pass ends: back to the start
    EXPECT_EQ(scale().x, 1.f);
    EXPECT_EQ(uiPanel->alpha(), 1.f);
}

TEST_F(Vesk_MyPanelManagerTest, ScaleStepsGrowOutOfTheTransformRoot) {
    engine::SceneObject* button = scene.runtime.CreateObject("OpenButton");
    button->transform().localPosition = {100, 0, 0};
    panel->m_CurAction = Action::X;
    panel->m_TransformRoot = button;
    // Calling init without BringIn starts no entrance tween, so the steps made by hand below are
    // not overwritten.
    panel->init();
    panel->ScaleAction(0.5f);
    // At step 0.5 the panel is midway between the button at (100, 0) and its home at (10, 20),
    // which is (55, 10).
    EXPECT_NEAR(object->worldPosition().x, 55.f, 1e-4f);
    EXPECT_NEAR(object->worldPosition().y, 10.f, 1e-4f);
    EXPECT_EQ(panel->m_TransformRootLerpPos, object->worldPosition());
    panel->ScaleAction(0.9995f);
    // Close to full size the position snaps to the recorded one. Plain interpolation at 0.9995
    // would leave x at 10.045 and fail this exact comparison.
    EXPECT_EQ(object->worldPosition(), panel->m_TransformRootStartPos);
    EXPECT_NEAR(scale().x, 0.9995f, 1e-6f);
    EXPECT_EQ(scale().y, 1.f);
}

TEST_F(Vesk_MyPanelManagerTest, TheSecondaryBounceGoesUpAndComesBack) {
    panel->m_InBringAction = InBring::Up;
    panel->init();
    panel->BringInAction();
    scene.Frames(10, kFrame);
    // Out-elastic is past its target at the halfway point: -79 + 101 * 1.015625 = 23.578125, above
    // the final 22. The scale is linear, so it is 1.1 on its way to 1.2.
    EXPECT_NEAR(pos().y, 23.578125f, 1e-3f);  // -79 -> 22, out-elastic, half way
    EXPECT_NEAR(scale().x, 1.1f, 1e-5f);
    scene.Frames(10, kFrame);
    EXPECT_NEAR(pos().y, 22.f, 1e-4f);
    EXPECT_NEAR(scale().x, 1.2f, 1e-5f);
    panel->DismissInAction();
    // The way back takes 10 frames, half as long as the way up, and ends at the home height and
    // normal scale.
    scene.Frames(10, kFrame);
    EXPECT_NEAR(pos().y, 20.f, 1e-4f);
    EXPECT_NEAR(scale().x, 1.f, 1e-5f);
}

TEST_F(Vesk_MyPanelManagerTest, StepMethodsAnswerByNameAndUnknownStatesDoNothing) {
    panel->m_CurAction = Action::Top;
    panel->init();
    // The step methods are reached by their text names, so renaming one breaks its callers without
    // a compile error. For the Top kind the value goes to y.
    object->SendMessage("MoveAction", 42.f);
    EXPECT_EQ(pos().y, 42.f);
    EXPECT_EQ(panel->m_CurLocalPos.y, 42.f);
    object->SendMessage("changeAlpha", 0.25f);
    EXPECT_EQ(panel->alpha, 0.25f);
    EXPECT_EQ(uiPanel->alpha(), 0.25f);
    // State texts that the methods do not know must not start a tween, which the count of 0
    // confirms.
    panel->HeartBeat("2");
    panel->Dalang("");
    EXPECT_EQ(widgets::Tweens::Count(*object), 0);
}

TEST_F(Vesk_MyPanelManagerTest, AlphaIsClampedEveryFrameAfterInit) {
    panel->alpha = 1.7f;
    scene.Frame(kFrame);  // Start: init sets 0 ...
    // Set again because init has just overwritten the first value with 0; this one can only be
    // brought down to 1 by Update.
    panel->alpha = 1.7f;
    scene.Frame(kFrame);  // ... and Update clamps
    EXPECT_EQ(panel->alpha, 1.f);
}

TEST_F(Vesk_MyPanelManagerTest, WithoutAUIPanelOnlyTheFieldChanges) {
    engine::SceneObject* bare = scene.runtime.CreateObject("Bare");
    auto* plain = bare->AddComponent<Vesk_MyPanelManager>();
    // With no Panel on the object the entrance still runs and drives the alpha field to 1, so a
    // missing widget is not an error.
    plain->BringIn();
    scene.Frames(4, kFrame);
    EXPECT_EQ(plain->m_UIPanel, nullptr);
    EXPECT_EQ(plain->alpha, 1.f);
}

TEST_F(Vesk_MyPanelManagerTest, ScaleEndResetsTheScaleAndLogs) {
    engine::MemoryLogSink sink;
    scene.runtime.log().AddSink(&sink);
    object->transform().localScale = {2, 3, 4};
    object->SendMessage("ScaleEnd");
    EXPECT_EQ(scale(), engine::Vector3::One());
    EXPECT_TRUE(sink.Contains("ScaleEnd 2"));
    // The fixture's scene outlives this local sink, so it has to be removed before the test
    // returns.
    scene.runtime.log().RemoveSink(&sink);
}

TEST_F(Vesk_MyPanelManagerTest, PlayOnStartOpensAtTheFirstFrame) {
    engine::SceneObject* other = scene.runtime.CreateObject("Intro");
    auto* intro = other->AddComponent<Vesk_MyPanelManager>();
    intro->m_CurAction = Action::DisableAlpha;
    intro->m_PlayOnStart = true;
    // Added after the manager, so the manager has to look for its panel at start and not at the
    // moment it is added.
    auto* introPanel = other->AddComponent<widgets::Panel>();
    scene.Frames(5, kFrame);
    EXPECT_EQ(introPanel->alpha(), 1.f);
}

}  // namespace
}  // namespace game
