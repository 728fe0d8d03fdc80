// One frame of a scene with many updating components and many tasks waiting far
// in the future, stepped on a manual clock.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/SceneObject.h"

namespace {

class Mover : public engine::Component {
public:
    float distance = 0;
    void Update() override { distance += runtime().time().deltaTime; }
};

class Sleeper : public engine::Component {
public:
    engine::Task Sleep() { co_await engine::Wait(1.0e6f); }
};

void BM_FrameWithUpdatersAndWaitingTasks(benchmark::State& state) {
    const int updaters = static_cast<int>(state.range(0));
    const int waiting = static_cast<int>(state.range(1));
    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    // A realistic shape: groups of objects under a few parents.
    engine::SceneObject* group = nullptr;
    for (int i = 0; i < updaters; ++i) {
        if (i % 50 == 0) group = runtime.CreateObject("group" + std::to_string(i / 50));
        group->CreateChild("unit" + std::to_string(i))->AddComponent<Mover>();
    }
    auto* sleeper = runtime.CreateObject("sleepers")->AddComponent<Sleeper>();
    for (int i = 0; i < waiting; ++i) sleeper->StartTask(sleeper->Sleep());
    runtime.Step();  // Start everything
    for (auto _ : state) {
        clock.Advance(1.0 / 30);
        runtime.Step();
    }
    if (runtime.scheduler().runningTaskCount() != static_cast<std::size_t>(waiting)) state.SkipWithError("tasks ended");
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_FrameWithUpdatersAndWaitingTasks)->Args({2000, 500})->Args({200, 50})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
