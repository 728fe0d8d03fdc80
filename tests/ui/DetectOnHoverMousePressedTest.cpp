/*
 * Checks that a held pointer clicks the target of the box it enters and moves the hover mark
 * along. Each box carries a collider, a UIAnimatedButton for the hover state and a detector whose
 * separate target object counts clicks. Tests feed pointer positions to the input and run frames,
 * since detection happens as the frames advance. The last box hit is shared by the detectors, and
 * a click is sent only when the hit box differs from it.
 */
#include "ui/DetectOnHoverMousePressed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "ui/OrthographicCamera.h"
#include "engine/Input.h"
#include "ui/UIAnimatedButton.h"
#include "widgets/FrameDriver.h"

namespace game {
namespace {

// Counts the clicks it receives.
class ClickCounter : public engine::Component {
public:
    int clicks = 0;
    void OnClick() { ++clicks; }
    // Registers OnClick by name. The detector knows its target just as a scene object, so the
    // click has to arrive as a message.
    GC_MESSAGES(engine::Component, engine::Method("OnClick", &ClickCounter::OnClick))
};

// Three boxes in a row, seen by an orthographic UI camera of 1000 x 1000
// pixels over 10 x 10 units: box k sits at x = 2k - 2, on screen x = 300 + 200k.
class DetectOnHoverMousePressedTest : public ::testing::Test {
protected:
    // The camera comes first because the screen positions used by the tests depend on it. The
    // closing frame lets the new components start before any pointer input.
    DetectOnHoverMousePressedTest() {
        uitest::AddOrthographicCamera(scene.runtime);
        for (int k = 0; k < 3; ++k) {
            engine::SceneObject* box = scene.runtime.CreateObject("Box" + std::to_string(k));
            box->transform().localPosition = engine::Vector3(2.0f * static_cast<float>(k) - 2.0f, 0, 0);
            box->AddComponent<engine::BoxCollider>();
            hovers.push_back(box->AddComponent<UIAnimatedButton>());
            auto* detect = box->AddComponent<DetectOnHoverMousePressed>();
            engine::SceneObject* target = scene.runtime.CreateObject("Target" + std::to_string(k));
            counters.push_back(target->AddComponent<ClickCounter>());
            detect->target = target;
            detectors.push_back(detect);
        }
        scene.Frame(0.02);
    }
    // One world unit is 100 pixels and the world origin is at pixel 500, so box 0 at x = -2
    // appears at 300.
    static engine::Vector3 OnBox(int k) { return engine::Vector3(300.0f + 200.0f * static_cast<float>(k), 500); }
    std::vector<int> Clicks() const {
        std::vector<int> clicks;
        for (const ClickCounter* counter : counters) clicks.push_back(counter->clicks);
        return clicks;
    }

    widgets_test::FrameDriver scene;
    std::vector<UIAnimatedButton*> hovers;
    std::vector<DetectOnHoverMousePressed*> detectors;
    std::vector<ClickCounter*> counters;
};

TEST_F(DetectOnHoverMousePressedTest, HoldingOverOneBoxClicksItsTargetOnce) {
    scene.runtime.input().PointerDown(OnBox(1));
    // Ten frames on the same box must still give one click, because the box is already the last
    // hit after the first.
    scene.Frames(10, 0.02);
    EXPECT_EQ(Clicks(), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(hovers[1]->m_LastOver);
    // Asked through detector 0 although box 1 was hit, which shows that the value is common to the
    // detectors.
    EXPECT_EQ(detectors[0]->LastHit(), &detectors[1]->gameObject());
}

TEST_F(DetectOnHoverMousePressedTest, AColliderInFrontOfTheBoxDoesNotHideIt) {
    // A wide pane between the camera and the boxes.
    engine::SceneObject* pane = scene.runtime.CreateObject("Pane");
    // At z = -5 the pane is nearer to the camera than the boxes at z = 0. It has no detector, so
    // the search has to look past the nearest collider.
    pane->transform().localPosition = engine::Vector3(0, 0, -5);
    pane->AddComponent<engine::BoxCollider>()->size = engine::Vector3(20, 20, 0.1f);
    scene.runtime.input().PointerDown(OnBox(2));
    scene.Frames(3, 0.02);
    EXPECT_EQ(Clicks(), (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(hovers[2]->m_LastOver);
}

TEST_F(DetectOnHoverMousePressedTest, DraggingAcrossBoxesClicksEachAsThePointerEntersAndMovesTheHover) {
    scene.runtime.input().PointerDown(OnBox(0));
    scene.Frame(0.02);
    scene.runtime.input().PointerMove(engine::Vector3(400, 500));  // between the boxes
    scene.Frame(0.02);
    scene.runtime.input().PointerMove(OnBox(1));
    scene.Frame(0.02);
    EXPECT_EQ(Clicks(), (std::vector<int>{1, 1, 0}));
    EXPECT_FALSE(hovers[0]->m_LastOver);
    EXPECT_TRUE(hovers[1]->m_LastOver);
    // Box 0 is clicked a second time because box 1 became the last hit in between.
    scene.runtime.input().PointerMove(OnBox(0));
    scene.Frame(0.02);
    EXPECT_EQ(Clicks(), (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(hovers[0]->m_LastOver);
    EXPECT_FALSE(hovers[1]->m_LastOver);
}

// Releasing does not clear the last hit, so a second press on the same box counts as no change.
TEST_F(DetectOnHoverMousePressedTest, ComingBackAfterReleasingDoesNotClickAgain) {
    scene.runtime.input().PointerDown(OnBox(2));
    scene.Frame(0.02);
    scene.runtime.input().PointerUp(OnBox(2));
    scene.Frame(0.02);
    scene.runtime.input().PointerDown(OnBox(2));
    scene.Frames(3, 0.02);
    EXPECT_EQ(Clicks(), (std::vector<int>{0, 0, 1}));
}

TEST_F(DetectOnHoverMousePressedTest, NothingHappensWithoutAHeldPointer) {
    scene.runtime.input().PointerMove(OnBox(1));
    scene.Frames(3, 0.02);
    EXPECT_EQ(Clicks(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(detectors[1]->LastHit(), nullptr);
}

// The box without a target still becomes the last hit and takes the hover from box 0, but it is
// not marked as hovered itself.
TEST_F(DetectOnHoverMousePressedTest, ABoxWithoutTargetTakesTheHitWithoutAClick) {
    detectors[1]->target = nullptr;
    scene.runtime.input().PointerDown(OnBox(0));
    scene.Frame(0.02);
    scene.runtime.input().PointerMove(OnBox(1));
    scene.Frame(0.02);
    EXPECT_EQ(Clicks(), (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(hovers[0]->m_LastOver);
    EXPECT_FALSE(hovers[1]->m_LastOver);
    EXPECT_EQ(detectors[0]->LastHit(), &detectors[1]->gameObject());
}

}  // namespace
}  // namespace game
