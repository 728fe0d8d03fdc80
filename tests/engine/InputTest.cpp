/*
 * Checks when input reported between frames becomes visible and how long it stays so. The tests
 * feed events into Input, run frames on the fixture and read the state back: an event shows from
 * the next frame on, edges last one frame, and held states last until the release.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

// Notes the number of each frame whose Update sees the back key down, which shows both the timing
// and the count of edges.
class BackKeyWatcher : public Component {
public:
    std::vector<long> framesSeen;
    void Update() override {
        if (runtime().input().GetBackKeyDown()) framesSeen.push_back(runtime().time().frameCount);
    }
};

class InputTest : public enginetest::EngineTestFixture {};

TEST_F(InputTest, BackKeyIsDownOnlyInTheFrameAfterItWasPressed) {
    auto* watcher = runtime.CreateObject("hub")->AddComponent<BackKeyWatcher>();
    Frame();
    runtime.input().PressBack();
    EXPECT_FALSE(runtime.input().GetBackKeyDown());
    Frames(3);
    runtime.input().PressBack();
    runtime.input().PressBack();  // twice before a frame: one edge
    Frames(2);
    // The first press, after frame 1, shows in frame 2; frames 3 and 4 see nothing, and the double
    // press after frame 4 shows once, in frame 5.
    EXPECT_EQ(watcher->framesSeen, (std::vector<long>{2, 5}));
}

TEST_F(InputTest, KeysPointerAndTouchesHaveEdgesAndHeldStates) {
    Input& in = runtime.input();
    in.PressKey("f");
    in.PointerDown({10, 20, 0});
    in.TouchDown(3, {1, 1, 0});
    Frame();
    EXPECT_TRUE(in.GetKeyDown("f"));
    EXPECT_TRUE(in.GetKey("f"));
    EXPECT_TRUE(in.pointerPressedThisFrame());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition(), (Vector3{10, 20, 0}));
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);

    in.PointerMove({30, 40, 0});
    in.TouchMove(3, {2, 2, 0});
    Frame();
    EXPECT_FALSE(in.GetKeyDown("f"));
    EXPECT_TRUE(in.GetKey("f"));
    EXPECT_FALSE(in.pointerPressedThisFrame());
    EXPECT_TRUE(in.pointerHeld());
    EXPECT_EQ(in.pointerPosition(), (Vector3{30, 40, 0}));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);

    Frame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);

    in.ReleaseKey("f");
    in.PointerUp({30, 40, 0});
    in.TouchUp(3, {2, 2, 0});
    Frame();
    EXPECT_TRUE(in.GetKeyUp("f"));
    EXPECT_FALSE(in.GetKey("f"));
    EXPECT_TRUE(in.pointerReleasedThisFrame());
    EXPECT_FALSE(in.pointerHeld());
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    // An ended touch stays listed for the frame that reports it and is gone in the next.
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_FALSE(in.GetKeyUp("f"));
}

}  // namespace
