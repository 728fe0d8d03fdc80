// The inn and the collection over the sample tables: a rebuild and sort of
// the inn's list of 160 heroes, the collection over every hero row, and an
// idle frame of the open inn, whose allocations are counted (aim: none).

#include <benchmark/benchmark.h>

#include "HeroInventory.h"
#include "data/CharacterManager.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "heroes/CharListWindow.h"
#include "heroes/INNWindowManager.h"
#include "support/AllocationCounter.h"
#include "ui/Vesk_IDManager.h"

namespace {

using herobench::HeroInventory;

// The inn and the collection on a scene of their own, their rows built once.
class InnScene {
public:
    InnScene() : runtime(clock) {
        engine::SceneObject* uiRoot = runtime.CreateObject(game::Vesk_IDManager::kUIRootName);
        heroes = runtime.CreateObject("CharacterManager")->AddComponent<game::CharacterManager>();
        game::Main::m_CharacterManager = heroes;
        for (const auto& hero : inventory.heroes) heroes->AddInvenChar(hero);
        for (int slot = 0; slot < game::CharacterManager::kPartySlots; ++slot)
            heroes->SetCharacter(slot, inventory.heroes[static_cast<std::size_t>(slot * 7)], false);
        engine::SceneObject* innObject = uiRoot->CreateChild("INNWindowManager");
        inn = innObject->AddComponent<game::INNWindowManager>();
        game::INNWindowManager::BuildWidgets(*innObject);
        engine::SceneObject* listObject = uiRoot->CreateChild("CharListWindow");
        collection = listObject->AddComponent<game::CharListWindow>();
        game::CharListWindow::BuildWidgets(*listObject);
        ids.Init(runtime);
        game::Main::m_Vesk_IDManager = &ids;
        game::Main::m_INNWindowManager = inn;
        inn->InitGUI();
        collection->InitGUI();
        inn->OpenWindow();
        collection->UpdateList();
    }
    ~InnScene() { game::Main::ResetRegistry(); }

    void Frame() {
        clock.Advance(1.0 / 30.0);
        runtime.Step();
    }

    HeroInventory inventory;
    engine::ManualClock clock;
    engine::Runtime runtime;
    game::Vesk_IDManager ids;
    game::CharacterManager* heroes = nullptr;
    game::INNWindowManager* inn = nullptr;
    game::CharListWindow* collection = nullptr;
};

void BM_InnRebuildAndSort160(benchmark::State& state) {
    InnScene scene;
    if (scene.heroes->m_CharInven.size() != herobench::kInventorySize) {
        state.SkipWithError("the sample tables hold no hero rows");
        return;
    }
    bool up = true;
    for (auto _ : state) {
        scene.inn->m_UpSort = up = !up;  // each rebuild sorts afresh
        scene.inn->UpdateCharList();
    }
    state.SetItemsProcessed(state.iterations() * herobench::kInventorySize);
}
BENCHMARK(BM_InnRebuildAndSort160)->Unit(benchmark::kMicrosecond);

void BM_CollectionOverEveryHeroRow(benchmark::State& state) {
    InnScene scene;
    for (auto _ : state) scene.collection->UpdateList();
    state.counters["rows"] = scene.collection->m_TotalCount;
}
BENCHMARK(BM_CollectionOverEveryHeroRow)->Unit(benchmark::kMicrosecond);

void BM_OpenInnIdleFrame(benchmark::State& state) {
    InnScene scene;
    for (int i = 0; i < 10; ++i) scene.Frame();  // the one-shot list refresh has run
    const long long before = benchsupport::AllocationCounter::Count();
    long long frames = 0;
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        frames > 0 ? static_cast<double>(benchsupport::AllocationCounter::Count() - before) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_OpenInnIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
