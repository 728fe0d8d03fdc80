/*
 * Checks the controller that shows a character model inside a GUI panel. Init collects the
 * renderers below it and derives a sorting order from the panel; tinting and resetting then act on
 * that collected list, so a swapped model needs another Init. With bForNPC set, the controller
 * collects by itself at start and can play a random idle state each time it is shown.
 */
#include "ui/InGUICharSortingController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "widgets/FrameDriver.h"
#include "widgets/Panel.h"

namespace game {
namespace {

class InGUICharSortingControllerTest : public ::testing::Test {
protected:
    // The controller sits below the panel, which has order 7. Init must then arrive at 8, one
    // above it, so that the model is drawn over its own window.
    InGUICharSortingControllerTest() {
        panel = scene.runtime.CreateObject("DressWindow")->AddComponent<widgets::Panel>();
        panel->SetSortingOrder(7);
        holder = panel->gameObject().CreateChild("ModelHolder");
        controller = holder->AddComponent<InGUICharSortingController>();
    }
    // Returns the body's renderer. The cape below it is inactive, so each placed model also tests
    // that hidden parts are collected.
    engine::Renderer* PlaceModel(const char* name) {
        engine::SceneObject* model = holder->CreateChild(name);
        engine::SceneObject* hidden = model->CreateChild("Cape");
        hidden->AddComponent<engine::Renderer>();
        hidden->SetActive(false);
        return model->AddComponent<engine::Renderer>();
    }

    widgets_test::FrameDriver scene;
    widgets::Panel* panel = nullptr;
    engine::SceneObject* holder = nullptr;
    InGUICharSortingController* controller = nullptr;
};

TEST_F(InGUICharSortingControllerTest, TintingBeforeInitChangesNothing) {
    engine::Renderer* body = PlaceModel("Dress");
    controller->ChangeMaterial(nullptr);
    // The material holds no "_Color" entry until something sets one, so this shows that the tint
    // never reached it.
    EXPECT_FALSE(body->material().HasColor("_Color"));
}

TEST_F(InGUICharSortingControllerTest, AfterInitTheModelTurnsBlackAndBackToWhite) {
    engine::Renderer* body = PlaceModel("Dress");
    // Stopping first shows that Init really clears the flag, not just that it started out false.
    controller->Stop();
    controller->Init();
    EXPECT_FALSE(controller->m_isStop);
    EXPECT_EQ(controller->m_CharMinSortOrder, 8);
    // Body and cape: the inactive cape is counted.
    ASSERT_EQ(controller->m_pSkinnedMeshRenderer.size(), 2u);
    engine::Material hide;
    // The tint is black with a material given here and with null in the next test, so the colour
    // does not depend on the argument.
    controller->ChangeMaterial(&hide);
    EXPECT_EQ(body->material().color(), engine::Color::Black());
    EXPECT_EQ(controller->m_pSkinnedMeshRenderer[1]->material().color(), engine::Color::Black());
    controller->ResetMaterial();
    EXPECT_EQ(body->material().color(), engine::Color::White());
    controller->Stop();
    EXPECT_TRUE(controller->m_isStop);
}

TEST_F(InGUICharSortingControllerTest, ANewModelNeedsInitAgainToBeTinted) {
    PlaceModel("OldDress");
    controller->Init();
    // The controller's list still refers to the destroyed model's renderers, so the next tint has
    // to cope with dead entries. The new model is not picked up until Init runs again.
    holder->children()[0]->Destroy();
    engine::Renderer* fresh = PlaceModel("NewDress");
    controller->ChangeMaterial(nullptr);  // the old renderers are gone: nothing to tint
    EXPECT_FALSE(fresh->material().HasColor("_Color"));
    controller->Init();
    controller->ChangeMaterial(nullptr);
    EXPECT_EQ(fresh->material().color(), engine::Color::Black());
}

TEST_F(InGUICharSortingControllerTest, AnNPCPicturePlaysARandomIdleStateWhenShown) {
    engine::MemoryLogSink log;
    scene.runtime.log().AddSink(&log);
    engine::SceneObject* npc = panel->gameObject().CreateChild("NPC");
    // The object is switched off while it is set up, so that the fields are filled in before the
    // first activation reads them.
    npc->SetActive(false);
    auto* animator = npc->AddComponent<engine::Animator>();
    auto* picture = npc->AddComponent<InGUICharSortingController>();
    picture->bForNPC = true;
    picture->m_NPCAnimator = animator;
    picture->m_NPCAniChange = true;
    std::set<std::string> played;
    // If the three states are equally likely, the chance that one is missing after 30 shows is
    // about 1 in 64000.
    for (int show = 0; show < 30; ++show) {
        npc->SetActive(true);
        played.insert(animator->currentClip());
        EXPECT_TRUE(log.Contains(animator->currentClip()));
        npc->SetActive(false);
    }
    EXPECT_EQ(played, (std::set<std::string>{"idle1", "idle2", "idle3"}));
    // The sink is a local variable, and the runtime's log outlives it, so it must be detached
    // here.
    scene.runtime.log().RemoveSink(&log);
}

TEST_F(InGUICharSortingControllerTest, AnNPCPictureCollectsItsRenderersAtStart) {
    engine::SceneObject* npc = panel->gameObject().CreateChild("NPC");
    npc->AddComponent<engine::Renderer>();
    auto* picture = npc->AddComponent<InGUICharSortingController>();
    picture->bForNPC = true;
    // The frame runs the start step. Only the NPC controller fills its list; the ordinary one in
    // the same panel keeps waiting for Init.
    scene.Frame(0.02);
    EXPECT_EQ(picture->m_pSkinnedMeshRenderer.size(), 1u);
    EXPECT_TRUE(controller->m_pSkinnedMeshRenderer.empty());
}

}  // namespace
}  // namespace game
