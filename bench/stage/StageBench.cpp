// Fifty automatically repeated stages: the whole client signed in to the
// in-process development server, the first stage entered from the stage list,
// auto-repeat switch 0 on and the fast battle speed chosen, so every result
// window retries the stage by itself after its countdown.  One benchmark
// iteration is one stage, from its start to its next result window.
//
// Reported: the mean time of a client frame, and how the heap in use and the
// scene's object count move from the end of the second stage to the end of the
// last one (both should stay flat: nothing a stage makes outlives it).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "battle/AutoWindow.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "data/GameTableManager.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "platform/CurlHttpClient.h"
#include "platform/DeviceId.h"
#include "server/DevServer.h"
#include "server/game/DefaultGame.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StageWindowManager.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace {

constexpr char kKey[] = "bench-key-text-of-thirty-two-by!";
constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kStages = 50;
constexpr int kFrameLimit = 100000;
constexpr std::size_t kSpeedPotionBuff = 8;  // material 124
constexpr long long kFarFuture = 4102444800;  // 2100-01-01

std::size_t HeapInUse() { return mallinfo2().uordblks; }

class Client {
public:
    Client() : m_folder(std::filesystem::temp_directory_path() / ("stage-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(m_folder);
        game::Main::ResetRegistry();
        devserver::DevServerSettings serverSettings;
        serverSettings.keyText = kKey;
        m_server = std::make_unique<devserver::DevServer>(serverSettings);
        m_server->Start();
        m_game.Install(*m_server);
        m_runtime = std::make_unique<engine::Runtime>(m_clock);
        game::MainSceneSettings settings;
        settings.Server1 = m_server->url();
        settings.tempkey = kKey;
        settings.dataFolder = m_folder;
        settings.deliverSignIns = true;
        m_scene = std::make_unique<game::MainScene>(*m_runtime, std::move(settings));
    }
    ~Client() {
        m_scene->Shutdown();
        m_runtime.reset();
        m_scene.reset();
        m_server->Stop();
        game::Main::ResetRegistry();
        std::filesystem::remove_all(m_folder);
    }

    void Step() {
        m_clock.Advance(kFrameSeconds);
        const auto start = std::chrono::steady_clock::now();
        m_runtime->Step();
        m_frameTime += std::chrono::steady_clock::now() - start;
        ++m_frames;
    }

    bool StepUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < kFrameLimit; ++i) {
            if (condition()) return true;
            if (m_scene->http().PendingCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
            Step();
        }
        return condition();
    }

    // A returning player with tickets for every run, in the lobby.
    bool SignIn() {
        devserver::DevPlayer player = m_game.player();
        player.accountId = m_scene->deviceId().Get();
        player.nickname = "Bench";
        player.raidTickets = 1000;
        // The speed potion runs for the whole benchmark: the fast speed is 3x.
        player.items.buffEnds[kSpeedPotionBuff] = kFarFuture;
        m_game.SetPlayer(player);
        auto* scenario = m_scene->main().gameObject().AddComponent<game::ScenarioPlayer>();
        if (!scenario->Play(game::ScenarioPlayer::kReturning, [](const std::string&) {})) return false;
        return StepUntil([scenario] { return scenario->finished(); }) && scenario->reachedGoal();
    }

    // Auto-repeat switch 0 (repeat the stage) on, as the auto-play window would hold it.
    void SwitchAutoRepeatOn() {
        engine::SceneObject* root = m_scene->root().CreateChild("AutoRepeatSlots");
        for (std::size_t line = 0; line < game::AutoWindow::kStageAutoRepeatSlotCount; ++line) {
            engine::SceneObject* object = root->CreateChild("StageAutoRepeatSlot");
            auto* slot = object->AddComponent<game::StageAutoRepeatSlot>();
            slot->m_AutoToggle = object->CreateChild("Toggle")->AddComponent<widgets::Toggle>();
            slot->m_AutoRepeatProgress = object->CreateChild("Progress")->AddComponent<widgets::Slider>();
            slot->m_AutoToggle->SetValue(line == 0);
            game::Main::m_AutoWindow->m_StageAutoRepeatSlot[line] = slot;
        }
        game::Main::m_StageWindowManager->m_PlaySpeedBoostOn = true;
    }

    std::size_t ObjectCount() {
        std::size_t count = 0;
        m_runtime->sceneRoot().Walk([&count](engine::SceneObject&) { ++count; });
        return count;
    }

    double MeanFrameMicroseconds() const {
        return m_frames == 0 ? 0.0 : std::chrono::duration<double, std::micro>(m_frameTime).count() / m_frames;
    }

    engine::ManualClock m_clock;
    std::filesystem::path m_folder;
    devserver::DefaultGame m_game;  // outlives the server that calls it
    std::unique_ptr<devserver::DevServer> m_server;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<game::MainScene> m_scene;
    std::chrono::steady_clock::duration m_frameTime{};
    long m_frames = 0;
};

bool ResultShown() { return game::Main::m_StageResultWindow->m_isVisible; }

void BM_RepeatedStages(benchmark::State& state) {
    Client client;
    if (!client.SignIn()) {
        state.SkipWithError("sign-in failed");
        return;
    }
    client.SwitchAutoRepeatOn();
    game::Main::m_StageListWindow->ClickEnterStage(game::Main::m_GameTableManager->Find_SST_Table(1));

    int stage = 0;
    std::size_t startRequests = 0;
    std::size_t heapAfterSecond = 0;
    std::size_t objectsAfterSecond = 0;
    for (auto _ : state) {
        // The result of the previous stage closes (its countdown retries), then this one ends.
        if (!client.StepUntil([] { return !ResultShown(); }) || !client.StepUntil(&ResultShown)) {
            state.SkipWithError("a stage did not reach its result");
            return;
        }
        // The in-process server's request log and the headless audio's list of
        // what played are records for tests, not the client's state: they are
        // emptied so they do not weigh on the heap.
        startRequests += client.m_server->RequestsFor("startstage").size();
        client.m_server->ClearRequests();
        client.m_runtime->audio().ClearPlayed();
        if (++stage == 2) {
            heapAfterSecond = HeapInUse();
            objectsAfterSecond = client.ObjectCount();
        }
    }
    state.counters["stages"] = stage;
    state.counters["frames"] = static_cast<double>(client.m_frames);
    state.counters["frame_us"] = client.MeanFrameMicroseconds();
    state.counters["time_scale"] = client.m_runtime->time().timeScale;
    state.counters["heap_growth_bytes"] =
        static_cast<double>(static_cast<long long>(HeapInUse()) - static_cast<long long>(heapAfterSecond));
    state.counters["object_growth"] =
        static_cast<double>(static_cast<long long>(client.ObjectCount()) - static_cast<long long>(objectsAfterSecond));
    state.counters["startstage_requests"] = static_cast<double>(startRequests);
}
BENCHMARK(BM_RepeatedStages)->Iterations(kStages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
