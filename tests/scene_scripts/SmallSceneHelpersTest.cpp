// The small scene helpers: GUICollision, PlatformTest, BrioHelpFuncs,
// FPSDisplay, TransCapture, TitleEndEventListener, TotalHPManager.

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Renderer.h"
#include "scene_scripts/BrioHelpFuncs.h"
#include "scene_scripts/FPSDisplay.h"
#include "scene_scripts/GUICollision.h"
#include "scene_scripts/PlatformTest.h"
#include "scene_scripts/SceneScriptFixture.h"
#include "scene_scripts/TitleEndEventListener.h"
#include "scene_scripts/TotalHPManager.h"
#include "scene_scripts/TransCapture.h"
#include "widgets/Label.h"

namespace game {
namespace {

using HelperFixture = testing::SceneScriptFixture;

class GUICollisionTest : public HelperFixture {};

// The factor is applied to the size first seen, so 2, 4, 1 times 1.5 gives 3, 6, 1.5. Scaling the
// current size again would give 4.5, 9, 2.25 on the next frame.
TEST_F(GUICollisionTest, ScalesOnceFromTheFirstSizeAndNeverCompounds) {
    engine::SceneObject* object = runtime.CreateObject("Button");
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->size = {2, 4, 1};
    auto* grow = object->AddComponent<GUICollision>();
    grow->m_scaleCollisionBy = 1.5f;
    Frames(3);
    EXPECT_EQ(collider->size, engine::Vector3(3, 6, 1.5f));
    // Setting m_grow asks for another scaling, which starts from the remembered first size and so
    // changes nothing.
    grow->m_grow = true;
    Frame();
    EXPECT_EQ(collider->size, engine::Vector3(3, 6, 1.5f));
}

// On the first frame there is no collider to measure, so the remembered size stays zero. A later
// request then computes 0 times 2 and overwrites the collider's default size of one with zero.
TEST_F(GUICollisionTest, ColliderAddedLaterIsSizedFromZero) {
    engine::SceneObject* object = runtime.CreateObject("Button");
    auto* grow = object->AddComponent<GUICollision>();
    grow->m_scaleCollisionBy = 2;
    Frame();
    auto* collider = object->AddComponent<engine::BoxCollider>();
    Frame();
    EXPECT_EQ(collider->size, engine::Vector3::One());  // nothing tries again by itself
    grow->m_grow = true;
    Frame();
    EXPECT_EQ(collider->size, engine::Vector3{});
}

// The two flags are swapped between the objects, and only the pair (false, true) removes its
// owner. No frame runs, so the removal happens while the component is being added.
TEST(PlatformTestTest, RemovesItsObjectOnlyWhenSetForIOS) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    runtime.CreateObject("Keep")->AddComponent<PlatformTest>(true, false);
    runtime.CreateObject("Drop")->AddComponent<PlatformTest>(false, true);
    EXPECT_NE(runtime.sceneRoot().Find("Keep"), nullptr);
    EXPECT_EQ(runtime.sceneRoot().Find("Drop"), nullptr);
}

class BrioHelpFuncsTest : public HelperFixture {};

TEST_F(BrioHelpFuncsTest, TextInputValidity) {
    EXPECT_FALSE(BrioHelpFuncs::IsTextInputValid(std::nullopt));
    EXPECT_FALSE(BrioHelpFuncs::IsTextInputValid(std::string()));
    // A single space counts as input; only absent or empty text is refused, and nothing is
    // trimmed.
    EXPECT_TRUE(BrioHelpFuncs::IsTextInputValid(std::string(" ")));
}

TEST_F(BrioHelpFuncsTest, EnableGUISwitchesTheTreeButTheTopRendererOnlyWhenAsked) {
    engine::SceneObject* top = runtime.CreateObject("Top");
    engine::SceneObject* child = top->CreateChild("Child");
    engine::SceneObject* grandchild = child->CreateChild("Grandchild");
    std::vector<engine::Renderer*> renderers;
    std::vector<engine::BoxCollider*> colliders;
    // Three levels are needed to show that the switch reaches grandchildren and not just direct
    // children. Index 0 is the top object, which is treated differently.
    for (engine::SceneObject* o : {top, child, grandchild}) {
        renderers.push_back(o->AddComponent<engine::Renderer>());
        colliders.push_back(o->AddComponent<engine::BoxCollider>());
    }
    BrioHelpFuncs::EnableGUI(top, false, false);
    // With both flags false the top renderer is left as it was, while its collider is switched off
    // with the rest.
    EXPECT_TRUE(renderers[0]->enabled());
    EXPECT_FALSE(renderers[1]->enabled());
    EXPECT_FALSE(renderers[2]->enabled());
    for (auto* c : colliders) EXPECT_FALSE(c->enabled());
    BrioHelpFuncs::EnableGUI(top, true, true);
    for (auto* r : renderers) EXPECT_TRUE(r->enabled());
    // A null object must be tolerated; returning normally is all that is checked.
    BrioHelpFuncs::EnableGUI(nullptr, false, true);
}

class FPSDisplayTest : public HelperFixture {};

// The label changes only when more than one second of scaled time has gathered, and then shows the
// frame count times the time scale.
TEST_F(FPSDisplayTest, ShowsFramesOfTheLastSecondTimesTheTimeScale) {
    engine::SceneObject* object = runtime.CreateObject("FPS");
    auto* label = object->AddComponent<widgets::Label>();
    auto* display = object->AddComponent<FPSDisplay>();
    display->FpsLabel = label;
    Frame();
    Frames(30, 1.0 / 30);  // 1 s: not yet past
    EXPECT_EQ(label->text(), "");
    // The opening frame is counted as well, so this one makes 1 + 30 + 1 = 32, and the counter
    // then returns to 0.
    Frames(1, 1.0 / 30);
    EXPECT_EQ(label->text(), "32");
    EXPECT_EQ(display->fps, 0);
    runtime.SetTimeScale(0.5f);
    // At half speed 60 frames add up to exactly 1 s and the 61st passes it, giving 61 * 0.5 =
    // 30.5.
    Frames(61, 1.0 / 30);
    EXPECT_EQ(label->text(), "30.5");
}

// Month, day and time parts are padded to two digits, 9 becoming 09, while width and height are
// written as they are. The last number of the time value does not appear in the name.
TEST(TransCaptureTest, ScreenShotNamePadsTheDateAndTime) {
    EXPECT_EQ(TransCapture::ScreenShotName("D", 2550, 3300, {2017, 3, 3, 14, 5, 9, 0}),
              "D/screen_2550x3300_2017-03-03_14-05-09.png");
    EXPECT_EQ(TransCapture::ScreenShotName("/data", 1, 2, {2026, 12, 31, 0, 0, 0, 0}),
              "/data/screen_1x2_2026-12-31_00-00-00.png");
}

class TransCaptureSceneTest : public HelperFixture {};

TEST_F(TransCaptureSceneTest, UsesTheDevicesLocalTime) {
    // The manual clock fixes the local time, which makes the generated name predictable.
    clock.SetLocal({2017, 3, 3, 23, 59, 58, 0});
    auto* capture = runtime.CreateObject("Capture")->AddComponent<TransCapture>("D");
    EXPECT_EQ(capture->ScreenShotName(capture->resWidth, capture->resHeight),
              "D/screen_2550x3300_2017-03-03_23-59-58.png");
    capture->TakeHiResShot();
    // No frame has run since the request, so the flag is still waiting to be handled.
    EXPECT_TRUE(capture->takeHiResShot);
}

class TitleEndEventListenerTest : public HelperFixture {};

TEST_F(TitleEndEventListenerTest, AnswersTheAnimationEventByName) {
    engine::SceneObject* object = runtime.CreateObject("Title");
    object->AddComponent<TitleEndEventListener>();
    EXPECT_TRUE(object->SendMessage("TitleEndEvent"));
    EXPECT_TRUE(logSink.Contains("TitleEndEvent"));
}

// Init's argument does not replace a maximum that is already set: 500 is passed, yet both values
// end at 80.
TEST(TotalHPManagerTest, InitCopiesTheKeptMaximum) {
    TotalHPManager hp;
    hp.m_MaxHP = 80;
    hp.Init(500);
    EXPECT_EQ(hp.m_CurHP, 80);
    EXPECT_EQ(hp.m_MaxHP, 80);
}

}  // namespace
}  // namespace game
