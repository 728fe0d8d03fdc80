/*
 * Checks that a touch shows an effect at the touched point and that effects come from a pool which
 * grows when all are busy. The fixture registers a prefab that switches itself off after half a
 * second, adds an orthographic camera and then drives touches through the input frame by frame. An
 * effect counts as free once its object is inactive, so the short life of the prefab is what hands
 * entries back to the pool.
 */
#include "ui/ScreenTouchEffectManager.h"

#include <gtest/gtest.h>

#include "ui/OrthographicCamera.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "widgets/FrameDriver.h"

namespace game {
namespace {

// A touch effect that switches itself off after it has played for 0.5 s.
class SelfDeactivatingEffect : public engine::Component {
public:
    float left = 0;
    // The time is set on enabling and not on construction, so a reused effect plays its full half
    // second again.
    void OnEnable() override { left = 0.5f; }
    void Update() override {
        left -= runtime().time().deltaTime;
        if (left <= 0) gameObject().SetActive(false);
    }
};

class ScreenTouchEffectManagerTest : public ::testing::Test {
protected:
    ScreenTouchEffectManagerTest() {
        // The prefab is registered under the resource name the manager loads by, before any touch
        // asks for it.
        scene.runtime.resources().RegisterPrefab(ScreenTouchEffectManager::kEffectResource, [](engine::SceneObject& o) {
            o.AddComponent<SelfDeactivatingEffect>();
        });
        uitest::AddOrthographicCamera(scene.runtime);
        manager = scene.runtime.CreateObject("ScreenTouch")->AddComponent<ScreenTouchEffectManager>();
    }
    // Holds the pointer for one frame and releases it for another, so a touch takes 0.1 s and the
    // next one counts as a new press.
    void Touch(const engine::Vector3& at) {
        scene.runtime.input().PointerDown(at);
        scene.Frame(0.05);
        scene.runtime.input().PointerUp(at);
        scene.Frame(0.05);
    }
    int ActiveEffects() {
        int active = 0;
        for (const widgets::ObjectRef& effect : manager->m_EffectList) active += effect->activeSelf() ? 1 : 0;
        return active;
    }

    widgets_test::FrameDriver scene;
    ScreenTouchEffectManager* manager = nullptr;
};

TEST_F(ScreenTouchEffectManagerTest, EachTouchShowsAnEffectWhereThePlayerTouched) {
    Touch(engine::Vector3(700, 500));
    ASSERT_EQ(manager->m_EffectList.size(), 1u);
    engine::SceneObject* effect = manager->m_EffectList[0].get();
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->parent(), &manager->gameObject());
    // With the fixture's camera the screen point (700, 500) maps to the world point (2, 0).
    EXPECT_NEAR(effect->worldPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(effect->worldPosition().y, 0.0f, 1e-4f);
}

TEST_F(ScreenTouchEffectManagerTest, ABusyPoolGrowsAndAFinishedOneIsReused) {
    for (int i = 0; i < 3; ++i) Touch(engine::Vector3(100, 100));
    ASSERT_EQ(manager->m_EffectList.size(), 3u);
    EXPECT_EQ(ActiveEffects(), 3);
    // The fourth touch begins 0.3 s after the first, when no effect has reached its 0.5 s, so none
    // can be reused.
    Touch(engine::Vector3(100, 100));
    EXPECT_EQ(manager->m_EffectList.size(), 4u);
    // One second outlasts every effect, and the next touch then takes the first entry instead of
    // adding a fifth.
    scene.Frames(20, 0.05);
    EXPECT_EQ(ActiveEffects(), 0);
    engine::SceneObject* first = manager->m_EffectList[0].get();
    Touch(engine::Vector3(900, 900));
    EXPECT_EQ(manager->m_EffectList.size(), 4u);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(ActiveEffects(), 1);
}

TEST_F(ScreenTouchEffectManagerTest, WithoutTheEffectResourceATouchShowsNothing) {
    engine::ManualClock clock;
    // A separate runtime is needed because the fixture has registered the prefab in its own. A
    // failed load must not leave an empty entry in the pool.
    engine::Runtime bare(clock);
    auto* lonely = bare.CreateObject("ScreenTouch")->AddComponent<ScreenTouchEffectManager>();
    EXPECT_EQ(lonely->GetEmptyEffect(), nullptr);
    EXPECT_TRUE(lonely->m_EffectList.empty());
}

}  // namespace
}  // namespace game
