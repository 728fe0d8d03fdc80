/*
 * Checks a component that switches a particle renderer on or off according to the alpha of the
 * panel above it. It acts when the alpha changes rather than on every frame, so the tests set an
 * alpha, run a frame and then read the renderer.
 */
#include "ui/PanelAlphaParticleInActive.h"

#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "widgets/FrameDriver.h"
#include "widgets/Panel.h"

namespace game {
namespace {

TEST(PanelAlphaParticleInActiveTest, ParticlesShowOnlyWhileThePanelIsOpaque) {
    widgets_test::FrameDriver scene;
    auto* panel = scene.runtime.CreateObject("Window")->AddComponent<widgets::Panel>();
    engine::SceneObject* effect = panel->gameObject().CreateChild("Sparks");
    effect->AddComponent<engine::ParticleSystem>();
    auto* renderer = effect->AddComponent<engine::Renderer>();
    effect->AddComponent<PanelAlphaParticleInActive>();
    scene.Frame(0.1);
    EXPECT_TRUE(renderer->enabled());

    // Even 0.9 hides the particles: there is no fading, only fully opaque or off.
    for (float alpha : {0.9f, 0.5f, 0.0f}) {
        panel->SetAlpha(alpha);
        scene.Frame(0.1);
        EXPECT_FALSE(renderer->enabled()) << alpha;
    }
    // Switched on by hand while the alpha stays: nothing changes it back.
    renderer->SetEnabled(true);
    scene.Frame(0.1);
    EXPECT_TRUE(renderer->enabled());
    panel->SetAlpha(1);
    // Switching it off by hand ensures that the true below comes from the component reacting to
    // the new alpha.
    renderer->SetEnabled(false);
    scene.Frame(0.1);
    EXPECT_TRUE(renderer->enabled());
}

TEST(PanelAlphaParticleInActiveTest, WithoutAPanelNothingHappens) {
    widgets_test::FrameDriver scene;
    engine::SceneObject* effect = scene.runtime.CreateObject("Sparks");
    effect->AddComponent<engine::ParticleSystem>();
    auto* renderer = effect->AddComponent<engine::Renderer>();
    effect->AddComponent<PanelAlphaParticleInActive>();
    // With no panel above it, the component must get through several updates and leave the
    // renderer enabled.
    scene.Frames(3, 0.1);
    EXPECT_TRUE(renderer->enabled());
}

}  // namespace
}  // namespace game
