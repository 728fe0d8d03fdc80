/*
 * Checks how a camera maps points between world, viewport and screen space, how it follows its
 * object's pose, and how the main camera is chosen. Most tests build cameras through one helper,
 * map a point and compare the result; viewport x and y run from 0 to 1 from the lower left, and z
 * carries the depth in front of the camera. Two tests without a runtime check the rotation helpers
 * on exact float values.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "EngineTestFixture.h"
#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

using namespace engine;

namespace {

class CameraTest : public enginetest::EngineTestFixture {
protected:
    // Sets the pose before adding the component and leaves the other camera fields at their
    // defaults, so a test must set the size or field of view its numbers depend on.
    Camera* MakeCamera(bool orthographic, Vector3 at, Vector3 euler = {}) {
        auto* o = runtime.CreateObject("camera");
        o->transform().localPosition = at;
        o->transform().localEulerAngles = euler;
        auto* cam = o->AddComponent<Camera>();
        cam->orthographic = orthographic;
        return cam;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, OrthographicViewportMapping) {
    Camera* cam = MakeCamera(true, {0, 0, -10});
    cam->orthographicSize = 5;  // 10 high, 1280/720 times as wide
    ExpectNear(cam->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
    // The orthographic size of 5 is half the height, so y = 5 is the top edge, viewport y 1; the
    // depth is 0 - (-10) = 10.
    ExpectNear(cam->WorldToViewportPoint({0, 5, 0}), {0.5f, 1, 10});
    // Right and bottom edge: half the width is 5 * 1280 / 720, about 8.89, and depth 10 from z =
    // -10 lands on z = 0.
    ExpectNear(cam->ViewportToWorldPoint({1, 0, 10}), {5 * 1280.0f / 720.0f, -5, 0});
    ExpectNear(cam->ScreenToWorldPoint({640, 360, 10}), {0, 0, 0});
    ExpectNear(cam->WorldToScreenPoint({0, 5, 0}), {640, 720, 10});
}

TEST_F(CameraTest, TheAspectTakesEachSideFromItsOwnPixelSizeOrElseFromTheScreen) {
    struct Case {
        int pixelWidth, pixelHeight, screenWidth, screenHeight;
        float aspect;
    };
    // A side of 0 or less falls back to the screen's: {640, 0} on 1280x720 gives 640 / 720, and -5
    // on 800x600 gives 800 / 600.
    const Case cases[] = {
        {0, 0, 1280, 720, 1280.0f / 720.0f}, {640, 0, 1280, 720, 640.0f / 720.0f},
        {0, 360, 1280, 720, 1280.0f / 360.0f}, {300, 200, 1280, 720, 1.5f},
        {0, 0, 800, 600, 800.0f / 600.0f},   {-5, 0, 800, 600, 800.0f / 600.0f},
    };
    Camera* cam = MakeCamera(true, {0, 0, 0});
    for (const Case& c : cases) {
        runtime.screen().SetResolution(c.screenWidth, c.screenHeight);
        cam->pixelWidth = c.pixelWidth;
        cam->pixelHeight = c.pixelHeight;
        EXPECT_FLOAT_EQ(cam->aspect(), c.aspect) << c.pixelWidth << "x" << c.pixelHeight << " on " << c.screenWidth
                                                 << "x" << c.screenHeight;
    }
}

TEST_F(CameraTest, PerspectiveRoundTripsAndTurnsWithItsObject) {
    Camera* cam = MakeCamera(false, {1, 2, 3}, {20, 30, 0});
    for (Vector3 p : {Vector3{0, 0, 10}, Vector3{4, -2, 12}, Vector3{-3, 5, 7}}) {
        Vector3 v = cam->WorldToViewportPoint(p);
        // The z in v is the depth, without which the way back couldn't pick one point on the view
        // ray. The tolerance is wider because rounding adds up over both mappings.
        ExpectNear(cam->ViewportToWorldPoint(v), p, 1e-3f);
    }
    Camera* straight = MakeCamera(false, {0, 0, 0});
    straight->fieldOfView = 90;
    // With 90 degrees, half the view's height at depth 10 is 10 * tan(45) = 10, so y = 10 is the
    // top edge.
    ExpectNear(straight->WorldToViewportPoint({0, 10, 10}), {0.5f, 1, 10});
}

TEST_F(CameraTest, AChangedFieldOfViewTakesEffectAtOnce) {
    Camera* cam = MakeCamera(false, {0, 0, 0});
    cam->fieldOfView = 90;
    ExpectNear(cam->WorldToViewportPoint({0, 10, 10}), {0.5f, 1, 10});
    cam->fieldOfView = 60;
    const float halfHeight = 10 * std::tan(30 * 3.14159265f / 180);
    ExpectNear(cam->WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1, 10});
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 1, 10}), {0, halfHeight, 10});
    cam->fieldOfView = 90;
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 1, 10}), {0, 10, 10});
}

// The kept turn gives InverseRotateByEuler's vectors bit for bit, and follows
// every change of the angles, down to the sign of a zero.
TEST(InverseEulerRotationTest, GivesWhatInverseRotateByEulerGivesAsTheAnglesChange) {
    InverseEulerRotation turn;
    // The first two entries are equal and the same angles come back near the end, so the turn is
    // applied to unchanged, changed and returning angles.
    const Vector3 angles[] = {{5.6f, 37.22f, 0}, {5.6f, 37.22f, 0}, {0, 0, 0}, {-30, 0, 90}, {0, 0, -0.0f}, {0, -0.0f, 1e-3f},
                              {5.6f, 37.22f, 0}, {359, -720, 45.5f}};
    const Vector3 points[] = {{1, 2, 3}, {-0.0f, 0, -4}, {1e6f, -3e-5f, 7}};
    for (const Vector3& e : angles)
        for (const Vector3& p : points) {
            const Vector3 kept = turn.Apply(e, p);
            const Vector3 fresh = InverseRotateByEuler(e, p);
            // Compared as bits because float equality takes +0 and -0 as the same.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.x), std::bit_cast<std::uint32_t>(fresh.x));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.y), std::bit_cast<std::uint32_t>(fresh.y));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.z), std::bit_cast<std::uint32_t>(fresh.z));
        }
}

// Only angles that are all +0 or -0 skip the turn: the smallest angle and NaN turn.
TEST(IsZeroRotationTest, OnlySignedZerosCountAsNoTurn) {
    // The smallest float above zero: a check with any tolerance would take it for no turn.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vector3 angles;
        bool zero;
    } cases[] = {
        {{0, 0, 0}, true},       {{-0.0f, 0, -0.0f}, true}, {{tiny, 0, 0}, false},
        {{0, -tiny, 0}, false},  {{0, 0, nan}, false},      {{-0.0f, -0.0f, 360}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsZeroRotation(c.angles), c.zero) << c.angles.x << " " << c.angles.y;
}

TEST_F(CameraTest, ATurnedCameraSeesPointsByItsNewAnglesAtOnce) {
    Camera* cam = MakeCamera(false, {1, 2, 3}, {20, 30, 0});
    const Vector3 point{4, -2, 12};
    const Vector3 before = cam->WorldToViewportPoint(point);
    cam->gameObject().transform().localEulerAngles = {5.6f, 37.22f, 0};
    // A camera that never had the old angles gives the reference, so exact equality shows that
    // nothing of them is left in the turned one.
    Camera* fresh = MakeCamera(false, {1, 2, 3}, {5.6f, 37.22f, 0});
    EXPECT_EQ(cam->WorldToViewportPoint(point), fresh->WorldToViewportPoint(point));
    EXPECT_NE(cam->WorldToViewportPoint(point), before);
}

TEST_F(CameraTest, ACameraTurnedToAPointSeesItAtTheCentreUprightUnderATurnedParent) {
    auto* rig = runtime.CreateObject("rig");
    rig->transform().localPosition = {-4, 3, 0.6f};
    rig->transform().localEulerAngles = {0, 91, 0};
    auto* o = rig->CreateChild("camera");
    o->transform().localPosition = {1, 0.5f, -2};
    auto* cam = o->AddComponent<Camera>();
    for (Vector3 point : {Vector3{3, 1, 0}, Vector3{-2, -4, 9}, Vector3{0, 10, 1}, Vector3{-8, 3, -5}}) {
        o->LookAt(point);
        const Vector3 seen = cam->WorldToViewportPoint(point);
        // Depth is left out here and checked next: looking straight at the point, it equals the
        // distance to it.
        ExpectNear({seen.x, seen.y, 0}, {0.5f, 0.5f, 0});
        EXPECT_NEAR(seen.z, Vector3::Distance(point, o->worldPosition()), 1e-3f);
        EXPECT_FLOAT_EQ(o->transform().localEulerAngles.z, 0.0f);
        // Upright: the camera's right stays level in the rig's space.
        EXPECT_NEAR(rig->InverseTransformDirection(o->TransformDirection({1, 0, 0})).y, 0.0f, 1e-5f);
    }
    const Vector3 before = o->transform().localEulerAngles;
    // A target at the camera's own position gives no direction to turn to, so the angles stay as
    // they were.
    o->LookAt(o->worldPosition());
    EXPECT_EQ(o->transform().localEulerAngles, before);
}

TEST_F(CameraTest, APointReprojectedOntoAnotherCameraKeepsItsViewportPlace) {
    Camera* world = MakeCamera(false, {1, 2, -6}, {10, 20, 0});
    Camera* ui = MakeCamera(true, {0, 0, -10});
    ui->orthographicSize = 1;
    const Vector3 point{2, 1, 3};
    const Vector3 onUi = Camera::Reproject(point, *world, *ui);
    const Vector3 a = world->WorldToViewportPoint(point), b = ui->WorldToViewportPoint(onUi);
    // Only x and y must agree; the two cameras may see their points at different depths.
    ExpectNear({a.x, a.y, 0}, {b.x, b.y, 0});
}

TEST_F(CameraTest, ScreenRayHitsTheColliderUnderThePoint) {
    Camera* cam = MakeCamera(true, {0, 0, -10});
    auto* button = runtime.CreateObject("button");
    button->transform().localPosition = {2, 1, 0};
    button->AddComponent<BoxCollider>()->size = {1, 1, 0.1f};
    Vector3 screen = cam->WorldToScreenPoint({2, 1, 0});
    auto hit = runtime.physics().Raycast(cam->ScreenPointToRay(screen), 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, button);
    // The lower left corner's ray runs at negative x and y, clear of the button, which covers x
    // 1.5 to 2.5 and y 0.5 to 1.5.
    EXPECT_FALSE(runtime.physics().Raycast(cam->ScreenPointToRay({0, 0, 0}), 100).has_value());
}

TEST_F(CameraTest, MainIsTheActiveMarkedCamera) {
    EXPECT_EQ(Camera::Main(runtime), nullptr);
    Camera* a = MakeCamera(true, {});
    Camera* b = MakeCamera(true, {});
    b->isMainCamera = true;
    EXPECT_EQ(Camera::Main(runtime), b);
    // There is no fallback: a is active but unmarked, so no main camera exists until it is marked
    // too.
    b->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(runtime), nullptr);
    a->isMainCamera = true;
    EXPECT_EQ(Camera::Main(runtime), a);
    a->gameObject().Destroy();
    // The destroyed camera leaves the list at once, with no frame run; the inactive b still
    // counts.
    EXPECT_EQ(runtime.cameras().size(), 1u);
}

}  // namespace
