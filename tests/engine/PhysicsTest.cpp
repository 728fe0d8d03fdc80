/*
 * Checks which box collider a ray hits first and at what distance. The fixture places three boxes,
 * and a table of rays covers range, layers, direction and scale; another test takes colliders out
 * of play in different ways and casts the same ray again. No frames are run, so changes to objects
 * must count at once.
 */
#include "engine/Physics.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/BoxCollider.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

class PhysicsTest : public enginetest::EngineTestFixture {
protected:
    // near and far lie on the +z axis, where one ray meets both; each is 2 deep, so their front
    // faces are at z = 9 and z = 19. The third box stands aside at x = 10 and gets its world size
    // from the parent's scale of 4.
    PhysicsTest() {
        near = MakeBox("near", {0, 0, 10}, "UI");
        far = MakeBox("far", {0, 0, 20}, "Default");
        auto* parent = runtime.CreateObject("scaled parent");
        parent->transform().localPosition = {10, 0, 0};
        parent->transform().localScale = {4, 4, 4};
        scaled = parent->CreateChild("scaled");
        scaled->AddComponent<BoxCollider>();
    }
    SceneObject* MakeBox(const char* name, Vector3 at, const char* layer) {
        auto* o = runtime.CreateObject(name);
        o->transform().localPosition = at;
        o->SetLayer(layer);
        o->AddComponent<BoxCollider>()->size = {2, 2, 2};
        return o;
    }
    SceneObject* near = nullptr;
    SceneObject* far = nullptr;
    SceneObject* scaled = nullptr;
};

struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    // Empty means that no layer is filtered out.
    std::vector<std::string> layers;
    const char* expectedHit;  // null: none
    float expectedDistance;
};

class PhysicsRayTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRayTest, RaycastFindsTheNearestActiveColliderInRange) {
    const RayCase& c = GetParam();
    auto hit = runtime.physics().Raycast(c.origin, c.direction, c.maxDistance, c.layers);
    if (!c.expectedHit) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), c.expectedHit);
    EXPECT_NEAR(hit->distance, c.expectedDistance, 1e-4);
}

// UnnormalizedDirection still expects 9, so distance is in world units and not in multiples of the
// direction. TooShort ends at 8.5, before the face at 9. ScaledBox starts at y = 10 and goes 8
// down to y = 2, the top of a box 4 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsRayTest,
    ::testing::Values(RayCase{"HitsNearest", {0, 0, 0}, {0, 0, 1}, 100, {}, "near", 9},
                      RayCase{"UnnormalizedDirection", {0, 0, 0}, {0, 0, 5}, 100, {}, "near", 9},
                      RayCase{"TooShort", {0, 0, 0}, {0, 0, 1}, 8.5f, {}, nullptr, 0},
                      RayCase{"LayerFilterSkipsNear", {0, 0, 0}, {0, 0, 1}, 100, {"Default"}, "far", 19},
                      RayCase{"LayerFilterNoMatch", {0, 0, 0}, {0, 0, 1}, 100, {"Lobby"}, nullptr, 0},
                      RayCase{"Misses", {5, 0, 0}, {0, 0, 1}, 100, {}, nullptr, 0},
                      RayCase{"Backwards", {0, 0, 30}, {0, 0, 1}, 100, {}, nullptr, 0},
                      RayCase{"StartsInside", {0, 0, 10}, {0, 1, 0}, 100, {}, "near", 0},
                      RayCase{"ScaledBox", {10, 10, 0}, {0, -1, 0}, 100, {}, "scaled", 8},
                      RayCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, 100, {}, nullptr, 0}),
    [](const ::testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, InactiveDisabledAndDestroyedCollidersAreSkipped) {
    near->SetActive(false);
    EXPECT_EQ(runtime.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100)->object, far);
    near->SetActive(true);
    near->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(runtime.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100)->object, far);
    far->Destroy();
    EXPECT_FALSE(runtime.physics().Raycast({0, 0, 0}, {0, 0, 1}, 100).has_value());
    // A disabled collider still counts and a destroyed one doesn't, which leaves near and scaled.
    EXPECT_EQ(runtime.physics().colliderCount(), 2u);
}

}  // namespace
