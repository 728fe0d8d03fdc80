/*
 * Checks that a SceneObjectPose, kept while the scene changes, answers exactly as the scene object
 * itself does at that moment. Follow brings the pose up to date with an object's chain of parents
 * and must succeed before the pose is asked anything. The tests change one link of the chain at a
 * time, follow again and compare bit by bit with the answers worked out from the object. The same
 * comparison covers placing an object through a kept parent pose and mapping points with a camera.
 */
#include "engine/SceneObjectPose.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "engine/Camera.h"

using namespace engine;

namespace {

// Compares bits because == takes 0.0 and -0.0 for equal and a NaN for unequal even to itself. A
// pose that kept the wrong sign of zero would otherwise pass.
void ExpectSameBits(const Vector3& kept, const Vector3& fresh, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.x), std::bit_cast<std::uint32_t>(fresh.x));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.y), std::bit_cast<std::uint32_t>(fresh.y));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kept.z), std::bit_cast<std::uint32_t>(fresh.z));
}

class SceneObjectPoseTest : public enginetest::EngineTestFixture {
protected:
    // root -> rig (moved, turned, scaled) -> arm (moved) -> hand (turned)
    void SetUp() override {
        rig = runtime.CreateObject("rig");
        // The scale differs from axis to axis, so turning and scaling in the wrong order below
        // this object gives another result.
        rig->transform() = {{-4, 3, 0.6f}, {16, 91, 0}, {2, 0.5f, 1}};
        arm = rig->CreateChild("arm");
        arm->transform().localPosition = {1, 0.5f, -2};
        hand = arm->CreateChild("hand");
        hand->transform() = {{0.25f, -0.0f, 3}, {5.6f, 37.22f, -8}, {1, 1, 1}};
    }

    // The pose's answers against the object's own, after following it.
    void ExpectPoseGivesWhatTheObjectGives(SceneObjectPose& pose, const SceneObject& object, const std::string& when) {
        SCOPED_TRACE(when);
        // When Follow refuses, this leaves the helper only; the caller's loop goes on with its
        // next change.
        ASSERT_TRUE(pose.Follow(object));
        ExpectSameBits(pose.worldPosition(), object.worldPosition(), "worldPosition");
        // The mix of very large, very small and negative zero parts brings out differences in the
        // order of the float operations.
        for (const Vector3& v : {Vector3{1, 2, 3}, Vector3{-0.0f, 0, -4}, Vector3{1e6f, -3e-5f, 7}, Vector3{0.1f, 0.7f, -0.3f}}) {
            ExpectSameBits(pose.TransformDirection(v), object.TransformDirection(v), "TransformDirection");
            ExpectSameBits(pose.InverseTransformDirection(v), object.InverseTransformDirection(v),
                           "InverseTransformDirection");
            ExpectSameBits(pose.InverseTransformPoint(v), object.InverseTransformPoint(v), "InverseTransformPoint");
            ExpectSameBits(pose.TransformPoint(v), object.TransformPoint(v), "TransformPoint");
        }
    }

    SceneObject* rig = nullptr;
    SceneObject* arm = nullptr;
    SceneObject* hand = nullptr;
};

// A kept pose is followed through every kind of change along the chain: each
// answer, bit for bit, is what the object itself works out at that moment.
TEST_F(SceneObjectPoseTest, AKeptPoseFollowsEveryChangeOfItsChain) {
    // One pose lives through all the changes. A new one for each step would have nothing old to
    // hold on to and could not show an answer that was kept too long.
    SceneObjectPose pose;
    auto* other = runtime.CreateObject("other");
    other->transform() = {{7, -1, 2}, {0, -30, 45}, {1, 3, 1}};
    auto* rootTwin = runtime.CreateObject("root twin");
    // The order matters, since each change builds on the state left by those before it. The steps
    // that only turn 0 into -0.0 are there because a comparison with == would see no change and
    // keep the old pose. The reparenting steps make the chain shorter and longer without touching
    // the object's own transform.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"first sight", [] {}},
        {"nothing changed", [] {}},
        {"the object moves", [&] { hand->transform().localPosition.x = 9; }},
        {"the object turns", [&] { hand->transform().localEulerAngles = {0, 12, 0}; }},
        {"the object stops turning", [&] { hand->transform().localEulerAngles = {}; }},
        {"a parent moves", [&] { arm->transform().localPosition = {0, 0, 0}; }},
        {"a parent turns", [&] { arm->transform().localEulerAngles = {-20, 0, 3}; }},
        {"a parent scales", [&] { arm->transform().localScale = {0.5f, 4, 0}; }},
        {"a grandparent's angle changes only its sign of zero", [&] { rig->transform().localEulerAngles.z = -0.0f; }},
        {"a parent moves to a position of minus zero", [&] { arm->transform().localPosition = {-0.0f, 0, -0.0f}; }},
        {"the scene root moves", [&] { runtime.sceneRoot().transform().localPosition = {0, 1, 0}; }},
        {"the object is reparented under a shallower chain", [&] { hand->SetParent(other); }},
        {"the object is reparented under a deeper chain", [&] { hand->SetParent(arm); }},
        {"a parent is reparented", [&] { arm->SetParent(other); }},
        {"the object is put right under the scene root", [&] { hand->SetParent(nullptr); }},
        {"the object is put under an object posed as the scene root", [&] {
             // The new parent has the same local values as the old one, the scene root, but the
             // chain is one link longer. Recognising a parent by its values alone would miss that.
             rootTwin->transform() = runtime.sceneRoot().transform();
             hand->SetParent(rootTwin);
         }},
        {"the scene root is put back", [&] { runtime.sceneRoot().transform().localPosition = {}; }},
    };
    for (const auto& [what, change] : changes) {
        // Made before the pose follows again; the first two entries change nothing on purpose, to
        // cover a new and an unchanged chain.
        change();
        ExpectPoseGivesWhatTheObjectGives(pose, *hand, what);
    }
}

TEST_F(SceneObjectPoseTest, AChainTooDeepToKeepIsNotFollowedUntilItIsShallowAgain) {
    SceneObject* deepest = hand;
    // The depth counts the object itself and each parent up to and including the scene root.
    // Adding one link at a time stops the loop at kMaxDepth + 1, so the parent of the deepest
    // object is exactly at the limit and can still be followed.
    while (true) {
        std::size_t depth = 0;
        for (const SceneObject* o = deepest; o != nullptr; o = o->parent()) ++depth;
        if (depth > SceneObjectPose::kMaxDepth) break;
        deepest = deepest->CreateChild("link");
        deepest->transform().localPosition = {0.5f, 0, 0};
    }
    SceneObjectPose pose;
    EXPECT_TRUE(pose.Follow(*deepest->parent()));
    EXPECT_FALSE(pose.Follow(*deepest));
    // Asked twice, so that a refusal is not taken for a pose already kept on the next call.
    EXPECT_FALSE(pose.Follow(*deepest));
    // Now the chain is the scene root, the rig and the object, and the same pose must work again
    // after its refusals.
    deepest->SetParent(rig);
    ExpectPoseGivesWhatTheObjectGives(pose, *deepest, "moved up the tree");
}

// Placing with the parent's pose kept gives the local position SetWorldPosition gives.
TEST_F(SceneObjectPoseTest, PlacingWithAKeptParentPoseGivesWhatSetWorldPositionGives) {
    SceneObjectPose parentPose;
    auto* placed = hand->CreateChild("placed");
    // Shares the parent with the placed object, so equal world targets must give equal local
    // positions.
    auto* twin = hand->CreateChild("twin");
    const Vector3 targets[] = {{3, -2, 8}, {-0.0f, 0, 0}, {0.3f, 0.1f, -7}};
    for (int round = 0; round < 3; ++round) {
        for (const Vector3& world : targets) {
            placed->SetWorldPosition(world, parentPose);
            twin->SetWorldPosition(world);
            ExpectSameBits(placed->transform().localPosition, twin->transform().localPosition,
                           "round " + std::to_string(round));
        }
        // The pose now holds outdated parents, which the next round's placing has to notice by
        // itself, as the test never calls Follow.
        arm->transform().localEulerAngles.y += 10;  // the parents change between rounds
        hand->transform().localScale = {2, 1, 0.25f};
    }
    auto* top = runtime.CreateObject("top");  // under the scene root, which is kept as any parent
    // The pose was last used for another parent and must change over to the scene root. That root
    // has not been moved here, so local and world position are equal.
    top->SetWorldPosition({1, 2, 3}, parentPose);
    EXPECT_EQ(top->transform().localPosition, (Vector3{1, 2, 3}));
}

// A camera's kept pose against one that cannot be kept (a chain deeper than a
// pose keeps, of objects that move no point): both see and place points alike,
// bit for bit, through moves, turns and changes of its settings.
TEST_F(SceneObjectPoseTest, ACameraMapsPointsAsItsTransformsGiveThroughEveryChange) {
    SceneObject* deepTop = runtime.CreateObject("deep");
    // With kMaxDepth links below the first object, a camera under the last one is too deep for its
    // pose to be kept, so its answers come from the transforms each time.
    for (std::size_t i = 0; i < SceneObjectPose::kMaxDepth; ++i) deepTop = deepTop->CreateChild("link");
    // Both cameras get the same rig and the same local values, and only the chain above them
    // differs.
    auto makeCamera = [](SceneObject& parent) {
        SceneObject* rigOf = parent.CreateChild("rig");
        rigOf->transform() = {{-4, 3, 0.6f}, {16, 91, 0}, {2, 0.5f, 1}};
        SceneObject* o = rigOf->CreateChild("camera");
        o->transform() = {{1, 0.5f, -2}, {5.6f, 37.22f, 0}, {1, 1, 1}};
        return o->AddComponent<Camera>();
    };
    Camera* kept = makeCamera(runtime.sceneRoot());
    Camera* unkept = makeCamera(*deepTop);
    const auto both = [&](const std::function<void(Camera&)>& change) {
        change(*kept);
        change(*unkept);
    };
    // These add up like the changes of the chain above. The switch to orthographic comes before
    // the change of its size, so that the size is in use when it changes.
    const std::vector<std::pair<std::string, std::function<void(Camera&)>>> changes{
        {"first sight", [](Camera&) {}},
        {"the camera moves", [](Camera& c) { c.gameObject().transform().localPosition = {2, 1, -5}; }},
        {"the camera looks at a point", [](Camera& c) { c.gameObject().LookAt({3, 1, 4}); }},
        {"its rig turns", [](Camera& c) { c.gameObject().parent()->transform().localEulerAngles = {0, -45, 10}; }},
        {"its rig scales", [](Camera& c) { c.gameObject().parent()->transform().localScale = {1, 1, 3}; }},
        {"its field of view changes", [](Camera& c) { c.fieldOfView = 35; }},
        {"its viewport changes", [](Camera& c) { c.pixelWidth = 640; }},
        {"it turns orthographic", [](Camera& c) { c.orthographic = true; }},
        {"its orthographic size changes", [](Camera& c) { c.orthographicSize = 2.5f; }},
    };
    for (const auto& [what, change] : changes) {
        both(change);
        // The same triples serve as world points and as viewport points, so both directions are
        // compared after each change.
        for (const Vector3& p : {Vector3{4, -2, 12}, Vector3{-3, 5, 7}, Vector3{0.3f, 0.2f, 9}}) {
            ExpectSameBits(kept->WorldToViewportPoint(p), unkept->WorldToViewportPoint(p), what + ": to the viewport");
            ExpectSameBits(kept->ViewportToWorldPoint(p), unkept->ViewportToWorldPoint(p), what + ": to the world");
        }
    }
}

}  // namespace
