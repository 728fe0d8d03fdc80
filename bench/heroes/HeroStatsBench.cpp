// An inventory of 160 heroes on the sample tables, each computing its combat
// stats and its battle point, as the inn does when its hero cards refresh.

#include <benchmark/benchmark.h>

#include "HeroInventory.h"
#include "data/CharStateValue.h"
#include "data/CharacterManager.h"

namespace {

using herobench::HeroInventory;
using herobench::kInventorySize;

void BM_InventoryStatsAndBattlePoint(benchmark::State& state) {
    HeroInventory inventory;
    if (inventory.heroes.size() != kInventorySize) {
        state.SkipWithError("the sample tables hold no hero rows");
        return;
    }
    for (auto _ : state) {
        long long total = 0;
        for (const auto& hero : inventory.heroes) {
            game::CharStateValue stats;
            stats.SetDefaultState(hero.get(), true, 0, false, false);
            benchmark::DoNotOptimize(stats.m_CurHP);
            total += game::CharacterManager::GetBattlePoint(*hero, game::BattlePointType::Cur);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kInventorySize);
}
BENCHMARK(BM_InventoryStatsAndBattlePoint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
