/*
 * Checks how a RenderQueueModifier places an effect's renderers one step in front of or behind the
 * widget panel they belong to. The fixture builds a panel with an inactive effect under it, and
 * activating the effect is what makes the modifier find its panel and write the queue. Expected
 * values are the panel's starting queue plus or minus one, read back from the materials of the
 * effect and of its child.
 */
#include "ui/RenderQueueModifier.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "ui/RenderOrderHelpersScene.h"
#include "ui/Vesk_ID.h"
#include "ui/Vesk_IDManager.h"
#include "widgets/Panel.h"

namespace game {
namespace {

using rendertest::AddRenderer;

class RenderQueueModifierTest : public ::testing::Test {
protected:
    // The effect is switched off last, so a modifier added by a test does no work until the test
    // has set its fields and activates the object.
    RenderQueueModifierTest() {
        panel = scene.runtime.CreateObject("Window")->AddComponent<widgets::Panel>();
        effect = panel->gameObject().CreateChild("Effect");
        renderer = effect->AddComponent<engine::Renderer>();
        child = AddRenderer(*effect, "Spark");
        effect->SetActive(false);
    }
    RenderQueueModifier* Add(RenderType side) {
        auto* modifier = effect->AddComponent<RenderQueueModifier>();
        // The side must be set before activation, since the queue is worked out when the object
        // becomes active.
        modifier->m_FrontOrBack = side;
        effect->SetActive(true);
        return modifier;
    }

    widgets_test::FrameDriver scene;
    widgets::Panel* panel = nullptr;
    engine::SceneObject* effect = nullptr;
    engine::Renderer* renderer = nullptr;
    engine::Renderer* child = nullptr;
};

TEST_F(RenderQueueModifierTest, FrontSitsJustInFrontOfTheParentPanel) {
    RenderQueueModifier* modifier = Add(RenderType::FRONT);
    EXPECT_EQ(modifier->m_pParentPanel.get(), panel);
    EXPECT_EQ(modifier->m_CurRenderQueue, 3001);
    EXPECT_EQ(renderer->material().renderQueue, 3001);
    EXPECT_EQ(child->material().renderQueue, 3001);
}

TEST_F(RenderQueueModifierTest, BackSitsJustBehindTheParentPanel) {
    RenderQueueModifier* modifier = Add(RenderType::BACK);
    EXPECT_EQ(modifier->m_CurRenderQueue, 2999);
    EXPECT_EQ(renderer->material().renderQueue, 2999);
    EXPECT_EQ(child->material().renderQueue, 2999);
}

TEST_F(RenderQueueModifierTest, EnablingAgainWithTheSameQueueChangesNothing) {
    Add(RenderType::FRONT);
    // 1234 is a marker. If enabling wrote the material again, 3001 would replace it; it survives
    // because the computed queue equals the remembered one. Once the panel starts at 3200 the
    // result is 3201, which differs, so the material is written.
    renderer->material().renderQueue = 1234;
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(renderer->material().renderQueue, 1234);
    panel->SetStartingRenderQueue(3200);
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_EQ(renderer->material().renderQueue, 3201);
}

TEST_F(RenderQueueModifierTest, APanelIdTakesTheRegisteredPanel) {
    Main::ResetRegistry();
    Vesk_IDManager ids;
    // The registry is static and ids lives on this stack frame, so the reset at the end keeps
    // later tests from seeing a dangling pointer.
    Main::m_Vesk_IDManager = &ids;
    engine::SceneObject* uiRoot = scene.runtime.CreateObject(Vesk_IDManager::kUIRootName);
    engine::SceneObject* other = uiRoot->CreateChild("OtherPanel");
    other->AddComponent<Vesk_ID>(4100);
    other->AddComponent<widgets::Panel>()->SetStartingRenderQueue(4000);
    ids.Init(scene.runtime);
    auto* modifier = effect->AddComponent<RenderQueueModifier>();
    // The effect still sits under the fixture's panel, which would give 3001. The result 4001
    // shows that the id wins over the parent search.
    modifier->m_ParentPanelGUIIndex = 4100;
    effect->SetActive(true);
    EXPECT_EQ(renderer->material().renderQueue, 4001);
    Main::ResetRegistry();
}

TEST_F(RenderQueueModifierTest, WithoutAPanelOrWhileItsObjectIsInactiveNothingChanges) {
    engine::SceneObject* loose = scene.runtime.CreateObject("Loose");
    engine::Renderer* looseRenderer = loose->AddComponent<engine::Renderer>();
    loose->AddComponent<RenderQueueModifier>();
    // 2000 is the queue the renderer has when nothing has touched it.
    EXPECT_EQ(looseRenderer->material().renderQueue, 2000);
    auto* modifier = effect->AddComponent<RenderQueueModifier>();
    EXPECT_EQ(modifier->m_pParentPanel.get(), nullptr);
    EXPECT_EQ(renderer->material().renderQueue, 2000);
}

}  // namespace
}  // namespace game
