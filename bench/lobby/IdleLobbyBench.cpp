// Frames of the lobby with nothing to send: a returning player signs in
// against the development server's default game, the lobby settles, and then
// each frame is stepped while the allocations made on the frame's thread are
// counted.  "allocs_per_frame" is the figure to watch (the aim is 0);
// frames during which a request is in flight are not counted.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/Lobby.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/PHPServerLayer.h"
#include "core/ScenarioPlayer.h"
#include "harness/ClientHarness.h"
#include "platform/DeviceId.h"
#include "server/game/DefaultGame.h"

namespace {

thread_local bool t_counting = false;
std::atomic<long long> g_allocations{0};

}  // namespace

// Every allocation of the program passes here; only the frame's own thread,
// while a frame is counted, adds to the figure.  Every form stays out of line,
// so the optimiser does not pair a malloc or free it sees inside with the
// caller's new or delete and warn of a mismatch that is not one.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (t_counting) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (t_counting) g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

harness::ClientHarnessOptions SignInOptions() {
    harness::ClientHarnessOptions options;
    options.deliverSignIns = true;
    return options;
}

void BM_IdleLobbyFrame(benchmark::State& state) {
    devserver::DefaultGame game;
    harness::ClientHarness client(SignInOptions());
    game.Install(client.server());
    devserver::DevPlayer known = game.player();
    known.accountId = client.scene().deviceId().Get();
    known.nickname = "Idle";
    game.SetPlayer(known);
    auto* player = client.main().gameObject().AddComponent<game::ScenarioPlayer>();
    if (!player->Play(game::ScenarioPlayer::kReturning, {}) ||
        !client.StepUntil([player] { return player->finished(); }, 20000) || !player->reachedGoal()) {
        state.SkipWithError("the returning player did not reach the lobby");
        return;
    }
    // Let the lobby settle: answers applied, first-time tables and pools warm.
    client.StepSeconds(30);
    client.StepUntilIdle();

    long long counted = 0;
    long long frames = 0;
    long long busy = 0;
    for (auto _ : state) {
        const bool inFlight = client.serverLayer().isSending();
        g_allocations.store(0, std::memory_order_relaxed);
        t_counting = true;
        client.Step();
        t_counting = false;
        if (inFlight || client.serverLayer().isSending()) {
            ++busy;
            continue;
        }
        counted += g_allocations.load(std::memory_order_relaxed);
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(counted) / static_cast<double>(frames) : 0;
    state.counters["frames_with_a_request"] = static_cast<double>(busy);
    if (client.lobby().GetState() != game::LOBBYSTATE::LOBBY) state.SkipWithError("left the lobby");
}

BENCHMARK(BM_IdleLobbyFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
