/*
 * Steps tween panels through their entrances and exits in fixed 0.025 s frames and checks where
 * they end up. A test sets m_CurAction before BringIn, runs enough frames for the motion to
 * finish, then calls Dismiss and steps again. The order matters because the kind picks both the
 * start of the entrance and the end of the exit. Position, scale and the m_isOpen flag are read
 * from the live object between steps, so a check belongs to the exact frame count before it.
 */
#include "ui/Vesk_TweenPanelManager.h"

#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "widgets/FrameDriver.h"
#include "widgets/Panel.h"
#include "widgets/Tweens.h"

namespace game {
namespace {

using Action = Vesk_PanelBase::enum_Actions;

// Ten of these frames make 0.25 s, the length of one slide or scale motion, and five land on its
// midpoint.
constexpr double kFrame = 0.025;

// A face holder at home (10, 20) on a 1280 x 720 screen.
Vesk_TweenPanelManager* MakeFaceHolder(widgets_test::FrameDriver& scene) {
    // The screen size feeds the off-screen distances: 1.55 x 1280 = 1984 across and 1.55 x 720 =
    // 1116 up or down. Changing the size or the home position below shifts the expected numbers in
    // the tests.
    scene.runtime.screen().SetResolution(1280, 720);
    engine::SceneObject* object = scene.runtime.CreateObject("UI Root (2D)")->CreateChild("RightFace");
    object->transform().localPosition = {10, 20, 0};
    return object->AddComponent<Vesk_TweenPanelManager>();
}

// The scene is built before the constructor body runs, so the panel can be created in it there.
// The fixture only borrows the two pointers and never deletes them.
class Vesk_TweenPanelManagerTest : public ::testing::Test {
protected:
    Vesk_TweenPanelManagerTest() {
        panel = MakeFaceHolder(scene);
        object = &panel->gameObject();
    }

    const engine::Vector3& pos() const { return object->transform().localPosition; }
    const engine::Vector3& scale() const { return object->transform().localScale; }

    widgets_test::FrameDriver scene;
    engine::SceneObject* object = nullptr;
    Vesk_TweenPanelManager* panel = nullptr;
};

// Where the holder must rest after its exit, measured from home (10, 20). Left gives 10 - 1984 =
// -1974, Right 10 + 1984 = 1994, Top 20 + 1116 = 1136 and Bottom 20 - 1116 = -1096. Kinds that do
// not slide keep x and y at home.
struct ExitCase {
    Action kind;
    float x, y, scaleX, scaleY;  // 0.25 s after Dismiss
};

// Slides return to their off-screen start (1.55 W or 1.55 H away); scale-ups shrink to a thousandth.
const ExitCase kExits[] = {
    {Action::Left, -1974, 20, 1, 1},     {Action::Right, 1994, 20, 1, 1},     {Action::Top, 10, 1136, 1, 1},
    {Action::Bottom, 10, -1096, 1, 1},   {Action::X, 10, 20, 0.001f, 1},      {Action::Y, 10, 20, 1, 0.001f},
    {Action::XY, 10, 20, 0.001f, 0.001f}, {Action::XYInverse, 10, 20, 0.001f, 0.001f},
    {Action::Alpha, 10, 20, 1, 1},       {Action::DisableAlpha, 10, 20, 1, 1},
};

// Each kind gets its own scene, so no tween or pose carries over from the case before.
TEST(Vesk_TweenPanelManagerExitTest, EachExitEndsWhereItsEntranceStarted) {
    for (const auto& c : kExits) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind));
        widgets_test::FrameDriver scene;
        Vesk_TweenPanelManager* panel = MakeFaceHolder(scene);
        engine::SceneObject* object = &panel->gameObject();
        panel->m_CurAction = c.kind;

        panel->BringIn();
        scene.Frames(10, kFrame);
        // A reference, not a copy: the checks after Dismiss read the moved transform through it.
        const auto& t = object->transform();
        EXPECT_NEAR(t.localPosition.x, 10.f, 1e-3f);  // home after the entrance
        EXPECT_NEAR(t.localPosition.y, 20.f, 1e-3f);
        EXPECT_NEAR(t.localScale.x, 1.f, 1e-5f);
        EXPECT_TRUE(panel->m_isOpen);

        panel->Dismiss();
        // Without auto-dismiss the flag drops inside the Dismiss call, before the exit has played
        // a frame.
        EXPECT_FALSE(panel->m_isOpen);
        scene.Frames(10, kFrame);
        EXPECT_NEAR(t.localPosition.x, c.x, 1e-3f);
        EXPECT_NEAR(t.localPosition.y, c.y, 1e-3f);
        EXPECT_NEAR(t.localScale.x, c.scaleX, 1e-5f);
        EXPECT_NEAR(t.localScale.y, c.scaleY, 1e-5f);
        EXPECT_TRUE(object->activeSelf());  // the exit never deactivates
    }
}

// Halfway in time is halfway in distance, in both directions: (1994 + 10) / 2 = 1002 after five
// frames. The ends are compared exactly because a finished slide must land on its target, not
// merely near it.
TEST_F(Vesk_TweenPanelManagerTest, ARightPanelSlidesInAndBackOut) {
    panel->m_CurAction = Action::Right;
    panel->BringIn();
    // BringIn puts the panel at its start at once, before the first frame is stepped.
    EXPECT_EQ(pos().x, 1994.f);
    scene.Frames(5, kFrame);
    EXPECT_NEAR(pos().x, 1002.f, 0.01f);
    scene.Frames(5, kFrame);
    EXPECT_EQ(pos().x, 10.f);
    panel->Dismiss();
    scene.Frames(5, kFrame);
    EXPECT_NEAR(pos().x, 1002.f, 0.01f);
    scene.Frames(5, kFrame);
    EXPECT_EQ(pos().x, 1994.f);
}

// An inactive object gets neither a tween nor a changed flag, so m_isOpen keeps the value BringIn
// gave it.
TEST_F(Vesk_TweenPanelManagerTest, DismissOnAnInactivePanelDoesNothing) {
    panel->m_CurAction = Action::Left;
    panel->BringIn();
    scene.Frames(10, kFrame);
    object->SetActive(false);
    panel->Dismiss();
    EXPECT_TRUE(panel->m_isOpen);
    EXPECT_EQ(widgets::Tweens::Count(*object), 0);
}

TEST_F(Vesk_TweenPanelManagerTest, DismissTwicePlaysTheExitOnce) {
    panel->m_CurAction = Action::XY;
    panel->BringIn();
    scene.Frames(10, kFrame);
    panel->Dismiss();
    panel->Dismiss();
    // Counted before any frame runs, so a second exit started by the repeated call would still be
    // there to see.
    EXPECT_EQ(widgets::Tweens::Count(*object), 1);
    scene.Frames(10, kFrame);
    EXPECT_NEAR(scale().x, 0.001f, 1e-6f);
}

TEST_F(Vesk_TweenPanelManagerTest, AnAlphaPanelChangesNothingVisible) {
    // A real widget panel is attached so that there is an alpha value which could change.
    auto* uiPanel = object->AddComponent<widgets::Panel>();
    panel->m_CurAction = Action::Alpha;
    panel->BringIn();
    EXPECT_EQ(uiPanel->alpha(), 1.f);  // init takes no panel and changes no alpha
    scene.Frames(10, kFrame);
    object->SendMessage("changeAlpha", 0.f);  // not a method of this panel
    panel->Dismiss();
    scene.Frames(10, kFrame);
    EXPECT_EQ(uiPanel->alpha(), 1.f);
    EXPECT_EQ(pos(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(scale(), engine::Vector3::One());
}

TEST_F(Vesk_TweenPanelManagerTest, AnExplosionSwellsAndStaysAtItsSize) {
    panel->m_CurAction = Action::XYExplo;
    panel->BringIn();
    // 15 frames are 0.375 s, half of the 0.75 s swell, so the scale is midway between 1 and 3.
    scene.Frames(15, kFrame);
    EXPECT_NEAR(scale().x, 2.f, 1e-4f);
    scene.Frames(15, kFrame);  // 0.75 s: the end closes it, which moves nothing
    EXPECT_NEAR(scale().x, 3.f, 1e-4f);
    EXPECT_FALSE(panel->m_isOpen);
    scene.Frames(20, kFrame);
    EXPECT_NEAR(scale().x, 3.f, 1e-4f);
    EXPECT_TRUE(object->activeSelf());
}

// With m_AutoDismiss set, Dismiss starts a wait instead of the exit, and the panel counts as open
// until that wait is over.
TEST_F(Vesk_TweenPanelManagerTest, ATopPanelWithAutoDismissWaitsForItsOwnerThenForTheDelay) {
    panel->m_CurAction = Action::Top;
    panel->m_AutoDismiss = true;
    panel->BringIn();
    EXPECT_EQ(pos().y, 1136.f);
    scene.Frames(10, kFrame);
    EXPECT_EQ(pos().y, 20.f);
    // 80 frames are 2 s, twice the delay, which shows that the delay does not start by itself
    // after the entrance.
    scene.Frames(80, kFrame);  // no BringEnd after a slide: it stays open
    EXPECT_TRUE(panel->m_isOpen);
    EXPECT_EQ(pos().y, 20.f);

    panel->Dismiss();
    EXPECT_TRUE(panel->m_isOpen);
    // 39 frames are 0.975 s, one frame short of the delay.
    scene.Frames(39, kFrame);  // m_AutoDismissTime is 1 s
    EXPECT_EQ(pos().y, 20.f);
    scene.Frame(kFrame);  // the exit starts in this frame's tween step
    EXPECT_FALSE(panel->m_isOpen);
    // Nine frames suffice here, because the frame that ended the wait already played the first of
    // the exit's ten.
    scene.Frames(9, kFrame);
    EXPECT_EQ(pos().y, 1136.f);
}

// The pass is at home after 64 frames (1.6 s) and 3072 units, or 2.4 screen widths, further right
// after 128. It then closes without a Dismiss call and stays there.
TEST_F(Vesk_TweenPanelManagerTest, ThePassEndsClosedWithoutMovingBack) {
    panel->m_CurAction = Action::LeftToRightCenterSlow;
    panel->BringIn();
    scene.Frames(64, kFrame);
    EXPECT_NEAR(pos().x, 10.f, 0.01f);
    scene.Frames(64, kFrame);  // 3.2 s
    EXPECT_NEAR(pos().x, 3082.f, 0.01f);
    EXPECT_FALSE(panel->m_isOpen);
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(Vesk_TweenPanelManagerTest, TheExitCallsDissmissEndByName) {
    struct EndSpy : engine::Component {
        int ends = 0;
        void DissmissEnd() { ++ends; }
        // Registers the method under the name that the exit sends. The spelling must match that
        // string exactly, or the spy would count nothing.
        GC_MESSAGES(engine::Component, engine::Method("DissmissEnd", &EndSpy::DissmissEnd))
    };
    auto* spy = object->AddComponent<EndSpy>();
    panel->m_CurAction = Action::Left;
    panel->BringIn();
    scene.Frames(10, kFrame);
    panel->Dismiss();
    // Nine frames leave the exit one short of its end, so the message must not have arrived yet.
    scene.Frames(9, kFrame);
    EXPECT_EQ(spy->ends, 0);
    scene.Frame(kFrame);
    EXPECT_EQ(spy->ends, 1);
}

}  // namespace
}  // namespace game
