// Models inside UI views: the hero card, the equipment screen's party hero,
// the dress room's dress and the arena card all place their model the same
// way, its parts on the UI layer "Vesk" and the model itself on its holder's
// layer.

#include "heroes/HeroCardParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeroClient.h"
#include "core/Main.h"
#include "data/ArmyType.h"
#include "data/HeroRows.h"
#include "data/ItemRows.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "items/DressMakingWindow.h"
#include "items/EquipSlotWindow.h"
#include "raids/ArenaCardView.h"

namespace game {
namespace {

using namespace herotest;

// Builds the prefab with one branch two levels deep, so a view that moved only the model's direct
// children to the UI layer would leave Mesh behind and be caught.
void RegisterModel(engine::Resources& resources, const std::string& name) {
    resources.RegisterPrefab(name, [](engine::SceneObject& model) {
        model.CreateChild("Body")->CreateChild("Mesh");
        model.CreateChild("Weapon");
    });
}

// The one live model under the holder.
engine::SceneObject* ModelUnder(engine::SceneObject& holder) {
    // Stays null when the holder has no live child, which the caller has to check.
    engine::SceneObject* found = nullptr;
    for (engine::SceneObject* child : holder.children()) {
        // A destroyed child can still be listed under its holder, so it must not count as a second
        // model.
        if (child->isDestroyed()) continue;
        // This check does not stop the loop: with two live models it records a failure and the
        // later one is returned.
        EXPECT_EQ(found, nullptr) << "more than one model";
        found = child;
    }
    return found;
}

// Checks descendants at every depth but not the object passed in, because the model's root belongs
// on its holder's layer instead.
void ExpectPartsOnTheUILayer(const engine::SceneObject& object) {
    for (const engine::SceneObject* child : object.children()) {
        EXPECT_EQ(child->layer(), HeroCardParts::kUILayer) << child->name();
        ExpectPartsOnTheUILayer(*child);
    }
}

TEST(HeroCardPartsTest, EveryUIViewPutsTheModelsPartsOnTheUILayer) {
    HeroClient client;
    engine::Resources& resources = client.h.runtime().resources();
    const Record hero = HeroClient::HeroOf(kTarget);
    RegisterModel(resources, hero->pCHT->m_ModelName);
    MaterialMixTable* dress = nullptr;
    // Table entries can be null, and the last condition keeps the first match: if rows 4 and 9
    // both qualify, row 4 stays.
    for (auto& row : Main::m_GameTableManager->m_MIX)
        if (row && row->m_iResultType == 5 && !row->m_ItemImageFileName.empty() && dress == nullptr) dress = &*row;
    ASSERT_NE(dress, nullptr);
    RegisterModel(resources, dress->m_ItemImageFileName);
    Main::m_CharacterManager->SetCharacter(0, hero, false);

    engine::SceneObject& arenaHolder = *client.h.main().gameObject().CreateChild("ArenaModel");
    // With a holder layer other than the parts' layer, moving the whole model, root included, to
    // the UI layer would fail the root check below.
    arenaHolder.SetLayer("Default");
    ArenaCardView arena;
    arena.m_ModelHolder = &arenaHolder;

    struct View {
        const char* name;
        std::function<engine::SceneObject*()> show;  // places the model; returns its holder
    };
    // The lambdas capture locals by reference, so they may run only while this test's scope is
    // alive.
    const std::vector<View> views = {
        {"equipment screen",
         [&] {
             EquipSlotWindow& window = *Main::m_EquipSlotWindow;
             window.ShowChar(static_cast<ArmyType>(hero->pCHT->m_ArmyType));
             return window.m_InGUICharSortingController;
         }},
        {"dress room",
         [&] {
             DressMakingWindow& window = *Main::m_DressMakingWindow;
             window.ShowDress(dress, true);
             return window.m_InGUICharSortingController;
         }},
        {"arena card",
         [&] {
             arena.ShowModel(hero->pCHT->m_ModelName);
             return &arenaHolder;
         }},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        engine::SceneObject* holder = view.show();
        // A fatal check ends the whole test, so the views after a failing one are not tried.
        ASSERT_NE(holder, nullptr);
        engine::SceneObject* model = ModelUnder(*holder);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->layer(), holder->layer());
        ExpectPartsOnTheUILayer(*model);
    }
}

}  // namespace
}  // namespace game
