/*
 * Checks when particle systems start, stop and restart with their objects, how play and stop
 * spread to systems on child objects, and that each renderer has a material state of its own. The
 * particle tests use the fixture's runtime; the renderer test runs no frames and makes its own.
 */
#include "engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include "EngineTestFixture.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

using namespace engine;

namespace {

class ParticleSystemTest : public enginetest::EngineTestFixture {};

TEST_F(ParticleSystemTest, HideThenShowRestartsAnEffect) {
    auto* effect = runtime.CreateObject("effect");
    auto* ps = effect->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    Frame();
    EXPECT_TRUE(ps->isPlaying());
    // Four frames of 0.3 s make 1.2 s, past the duration of 1, so the effect without loop has
    // ended.
    Frames(4, 0.3);
    EXPECT_FALSE(ps->isPlaying());
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    // One play from being added and one from being shown again; running out and hiding add none.
    EXPECT_EQ(ps->playCount(), 2);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystems) {
    auto* effect = runtime.CreateObject("effect");
    auto* parent = effect->AddComponent<ParticleSystem>();
    parent->playOnAwake = false;
    auto* child = effect->CreateChild("sparks")->AddComponent<ParticleSystem>();
    parent->Stop();  // both played on being added
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(parent->isPlaying());
}

TEST(RendererTest, MaterialStateIsPerRenderer) {
    ManualClock clock;
    Runtime rt(clock);
    auto* a = rt.CreateObject("a")->AddComponent<Renderer>();
    auto* b = rt.CreateObject("b")->AddComponent<Renderer>();
    EXPECT_EQ(a->material().GetColor("_Color"), Color::White());
    a->material().SetColor("_Color", Color(1, 0, 0, 0.5f));
    a->material().renderQueue = 3001;
    a->material().mainTextureOffset = {0.25f, 0};
    EXPECT_EQ(a->material().color(), Color(1, 0, 0, 0.5f));
    // Both renderers start from equal defaults, so a shared material would show a's changes here.
    EXPECT_EQ(b->material().color(), Color::White());
    EXPECT_EQ(b->material().renderQueue, 2000);
    a->sortingOrder = 5;
    a->SetEnabled(false);
    EXPECT_FALSE(a->enabled());
}

}  // namespace
