/*
 * Checks how an object is anchored to the edges or centre of the screen and how it then moves
 * between its home and a transition place. Placement happens while the component is being added,
 * so the fixture passes the settings into AddComponent and the tests can read the position without
 * running a frame. Moves need frames: the first runs Start, and later ones carry the object along.
 * Half the object's size, measured on screen, decides how far it sits from an edge.
 */
#include "scene_scripts/ObjReposition.h"

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "scene_scripts/SceneScriptFixture.h"

namespace game {
namespace {

// An orthographic camera at the origin looking along +z, one world unit per
// pixel of the 1280 x 720 screen: world (0, 0) is the screen's centre.
class ObjRepositionTest : public testing::SceneScriptFixture {
protected:
    ObjRepositionTest() {
        camera = runtime.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        camera->orthographic = true;
        // The orthographic size is half the view's height, so 360 spreads 720 units over 720
        // pixels.
        camera->orthographicSize = 360;
    }
    // The collider has to be there before ObjReposition is added, since the size is measured at
    // that moment. The starting place {10, 20, 5} differs from every anchored result, so an axis
    // that was left alone can be told apart.
    ObjReposition* Make(const std::function<void(ObjReposition&)>& configure, bool collider = true) {
        engine::SceneObject* object = runtime.CreateObject("Panel");
        object->transform().localPosition = {10, 20, 5};
        if (collider) object->AddComponent<engine::BoxCollider>()->size = {100, 50, 1};
        return object->AddComponent<ObjReposition>(configure);
    }
    static engine::Vector3 Pos(ObjReposition* r) { return r->gameObject().worldPosition(); }

    engine::Camera* camera = nullptr;
};

TEST_F(ObjRepositionTest, AnchorsPlaceTheObjectInsideOrJustOutside) {
    struct Case {
        UIAxisX x;
        UIAxisY y;
        bool offX, offY;
        float wantX, wantY;
    };
    // The box is 100 x 50, so its halves are 50 and 25. At the left edge, inside is -640 + 50 =
    // -590 and just outside is -640 - 50 = -690; at the top, 360 - 25 = 335 and 360 + 25 = 385.
    const Case cases[] = {
        {UIAxisX::LEFT, UIAxisY::CENTER, false, false, -590, 0},
        {UIAxisX::LEFT, UIAxisY::CENTER, true, false, -690, 0},
        {UIAxisX::RIGHT, UIAxisY::TOP, false, false, 590, 335},
        {UIAxisX::RIGHT, UIAxisY::TOP, true, true, 690, 385},
        {UIAxisX::CENTER, UIAxisY::BOTTOM, true, false, 0, -335},
        {UIAxisX::CENTER, UIAxisY::BOTTOM, true, true, 0, -385},  // CENTER ignores its off-screen flag
        {UIAxisX::CURRENT, UIAxisY::CURRENT, true, true, 10, 20},
    };
    for (const Case& c : cases) {
        ObjReposition* r = Make([&](ObjReposition& o) {
            o.m_xAxis = c.x;
            o.m_yAxis = c.y;
            o.m_startOffScreenX = c.offX;
            o.m_startOffScreenY = c.offY;
        });
        EXPECT_NEAR(Pos(r).x, c.wantX, 1e-3) << static_cast<int>(c.x) << "/" << static_cast<int>(c.y);
        EXPECT_NEAR(Pos(r).y, c.wantY, 1e-3) << static_cast<int>(c.x) << "/" << static_cast<int>(c.y);
        // Anchoring changes x and y only; the depth is kept.
        EXPECT_FLOAT_EQ(Pos(r).z, 5);
        EXPECT_EQ(r->m_onScreenPosition, Pos(r));
        EXPECT_NEAR(r->m_halfSizeInScreenSpace.x, 50, 1e-3);
        r->gameObject().Destroy();
    }
}

TEST_F(ObjRepositionTest, OffsetsAreAddedAfterTheAnchor) {
    ObjReposition* r = Make([](ObjReposition& o) {
        o.m_xAxis = UIAxisX::RIGHT;
        o.m_onScreenPosOffset = {-30, 12};
    });
    // The right anchor gives 590, and the offset of -30 makes it 560. The y axis was not set and
    // ends at 12, the offset alone, so its default is the centre and not the current 20.
    EXPECT_NEAR(Pos(r).x, 560, 1e-3);
    EXPECT_NEAR(Pos(r).y, 12, 1e-3);
}

TEST_F(ObjRepositionTest, WithoutColliderOrRendererAnErrorIsLogged) {
    ObjReposition* r = Make([](ObjReposition& o) { o.m_xAxis = UIAxisX::LEFT; }, false);
    EXPECT_TRUE(logSink.Contains("You must have a renderer or collider attached to this object using the "
                                 "\"ObjReposition\" script otherwise it will not work"));
    // The half size is then (0, 0) minus the origin's screen point (640, 360).
    EXPECT_NEAR(r->m_halfSizeInScreenSpace.x, -640, 1e-3);
    // The negative half size goes through the usual sum for the left edge: -640 + (-640) = -1280.
    // The object is still moved after the error is logged.
    EXPECT_NEAR(Pos(r).x, -1280, 1e-3);
}

TEST_F(ObjRepositionTest, TheRendererBoundsMeasureTheObjectAndTheColliderOnlyWithoutARenderer) {
    struct Case {
        const char* name;
        bool renderer;
        bool collider;
        float wantHalfX;
    };
    // A 40 x 30 renderer box on an object scaled 2: 80 pixels wide, half 40.
    const Case cases[] = {
        {"renderer alone", true, false, 40},
        {"renderer beside a collider", true, true, 40},
        {"collider alone", false, true, 60},
    };
    // Renderer and collider are added first because adding ObjReposition takes the measurement.
    // The object's scale counts for the collider too: 60 * 2 / 2 = 60. With both present the
    // renderer's 40 is used.
    for (const Case& c : cases) {
        engine::SceneObject* object = runtime.CreateObject("Sprite");
        object->transform().localScale = {2, 2, 1};
        if (c.renderer) {
            auto* renderer = object->AddComponent<engine::Renderer>();
            renderer->localBoundsSize = {40, 30, 1};
        }
        if (c.collider) object->AddComponent<engine::BoxCollider>()->size = {60, 10, 1};
        auto* r = object->AddComponent<ObjReposition>([](ObjReposition& o) { o.m_xAxis = UIAxisX::LEFT; });
        EXPECT_FALSE(LoggedError()) << c.name;
        EXPECT_NEAR(r->m_halfSizeInScreenSpace.x, c.wantHalfX, 1e-3) << c.name;
        EXPECT_NEAR(Pos(r).x, -640 + c.wantHalfX, 1e-3) << c.name << ": the left edge touches the screen's";
        object->Destroy();
    }
}

// Home is the centre and the RIGHT place is 640 + 50 = 690. After each move m_gotoToPos is set to
// the opposite end, so calling PlayTransition again brings the object back.
TEST_F(ObjRepositionTest, StartsHomeMovesOutAndAimsBack) {
    ObjReposition* r = Make([](ObjReposition& o) { o.m_transition = UITransitions::RIGHT; });
    Frame();  // Start: the move out begins
    EXPECT_NEAR(r->m_transitionScreenPosition.x, 690, 1e-3);
    EXPECT_NEAR(r->m_transitionScreenPosition.y, 0, 1e-3);
    // 31 frames of 1/30 s make about 1.03 s, enough for the move to finish.
    Frames(31, 1.0 / 30);
    EXPECT_NEAR(Pos(r).x, 690, 1e-3);
    EXPECT_TRUE(r->m_offScreen);
    EXPECT_EQ(r->m_gotoToPos, r->m_onScreenPosition);
    r->PlayTransition();
    Frames(31, 1.0 / 30);
    EXPECT_NEAR(Pos(r).x, 0, 1e-3);
    EXPECT_FALSE(r->m_offScreen);
    EXPECT_EQ(r->m_gotoToPos, r->m_transitionScreenPosition);
}

// With m_startAtTransitionScreenPos off, the first move ends at home, yet m_offScreen becomes true
// and the next target is home again. The flag therefore follows the alternation of moves and not
// the actual place.
TEST_F(ObjRepositionTest, NotStartingAtTheTransitionPlaceGoesHomeTwice) {
    ObjReposition* r = Make([](ObjReposition& o) {
        o.m_transition = UITransitions::LEFT_TOP;
        o.m_startAtTransitionScreenPos = false;
    });
    Frame();
    Frames(31, 1.0 / 30);
    EXPECT_TRUE(r->m_offScreen);
    EXPECT_EQ(r->m_gotoToPos, r->m_onScreenPosition);
    EXPECT_NEAR(Pos(r).x, 0, 1e-3);
}

TEST_F(ObjRepositionTest, NoTransitionNeverMoves) {
    ObjReposition* r = Make([](ObjReposition& o) { o.m_xAxis = UIAxisX::LEFT; });
    Frames(40, 1.0 / 30);
    // An explicit call must also do nothing when no transition is set: the object stays at its
    // anchor and the flag stays false.
    r->PlayTransition(false);
    Frames(40, 1.0 / 30);
    EXPECT_NEAR(Pos(r).x, -590, 1e-3);
    EXPECT_FALSE(r->m_offScreen);
}

TEST_F(ObjRepositionTest, RepositionOnceAfterTheScreenChanges) {
    ObjReposition* r = Make([](ObjReposition& o) { o.m_xAxis = UIAxisX::LEFT; });
    Frame();
    // The screen size stays the same here; the object is pushed off its anchor by hand so that the
    // new placement can be seen.
    r->gameObject().SetWorldPosition({0, 0, 5});
    r->m_repositionOnUpdateOnce = true;
    Frame();
    EXPECT_NEAR(Pos(r).x, -590, 1e-3);
    // The request clears itself after one use, so later frames do not pull the object back.
    EXPECT_FALSE(r->m_repositionOnUpdateOnce);
}

TEST_F(ObjRepositionTest, UnknownPositionTypeIsZero) {
    ObjReposition* r = Make([](ObjReposition&) {});
    // An enum value outside the known set gives 0. The centre is given in screen pixels, 720 / 2 =
    // 360, and not in world units, where it would be 0 here.
    EXPECT_EQ(r->GetPosition(static_cast<PositionType>(42)), 0);
    EXPECT_EQ(r->GetPosition(PositionType::CENTER_OF_SCREEN_Y), 360);
}

}  // namespace
}  // namespace game
