// Automatically repeated stages: the whole client signed in to the in-process
// development server, the first stage entered from the stage list,
// auto-repeat switch 0 on and the fast battle speed chosen, so every result
// window retries the stage by itself after its countdown.  One benchmark
// iteration is one stage, from its start to its next result window.
//
// Played twice: 200 stages with the program's road printer attached (the
// scenario player that signed in stays, as in every --scenario run), and
// again without it.  Beside them, the battle kernel's frame for a like battle
// (the first stage's monsters against four heroes and the prince, at the same
// time scale) without the room, the windows or the server.
//
// Reported: the mean time of a client frame of the stages (from the first
// stage's entry on; the sign-in before it is not timed), and beside it the
// mean of the frames without a request in flight and the share of the time
// the frames with one take (their network work and the stage's start and
// end); the heap in use after the second stage and after the last one, and
// the scene's object count (both should stay flat: nothing a stage makes
// outlives it).  The live bytes are also given over the second half of the
// stages: a text that outgrows its inline room as a count gains a digit moves
// them once, growth per stage moves them every time.  The heap is given
// twice: as malloc counts it (heap_*), which includes the chunks its
// per-thread caches hold, and these fill slowly over many stages on the
// in-process server's worker threads; and as the bytes the live allocations
// hold (live_bytes_*), which only the program's own objects move.  Then the
// allocations per frame after the second stage, frames with a request in
// flight (sent, awaited, or answered by its task) left out (aim 0), and
// beside it what the frames answering a request allocate.  The closing
// benchmark, BM_Aims, sets each figure beside its pair and its aim.  The heap
// is read once the result shows and no request is in flight.
//
// BENCH_ALLOCATION_STACKS=counted prints the call stack of each allocation
// of a counted frame; =live those of the allocations made in the stages'
// frames after the second stage that are still alive at the end (see
// support/AllocationStacks.h).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "battle/AutoWindow.h"
#include "battle/BattleKernel.h"
#include "battle/StageAutoRepeatSlot.h"
#include "core/Lobby.h"
#include "core/Main.h"
#include "core/MainScene.h"
#include "core/ScenarioPlayer.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "platform/CurlHttpClient.h"
#include "platform/DeviceId.h"
#include "server/DevServer.h"
#include "server/game/DefaultGame.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "stage/StageListWindow.h"
#include "stage/StageResultWindow.h"
#include "stage/StageWindowManager.h"
#include "widgets/Slider.h"
#include "support/AllocationCounter.h"
#include "widgets/Toggle.h"

namespace {

constexpr char kKey[] = "bench-key-text-of-thirty-two-by!";
constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kStagesWithPrinter = 200;
constexpr int kStagesWithoutPrinter = 50;
constexpr int kWarmUpStages = 2;
constexpr int kFrameLimit = 100000;
constexpr std::size_t kSpeedPotionBuff = 8;  // material 124
constexpr long long kFarFuture = 4102444800;  // 2100-01-01

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// The figures of this run, set beside each other by BM_Aims.
struct RunFigures {
    double framePrinterUs = 0;
    double frameNoPrinterUs = 0;
    double quietFrameNoPrinterUs = 0;
    double kernelFrameUs = 0;
    double heapGrowthBytes = 0;
    double liveBytesGrowth = 0;
    double allocsPerFrame = -1;
};
RunFigures& Figures() {
    static RunFigures figures;
    return figures;
}

class Client {
public:
    Client() : m_folder(std::filesystem::temp_directory_path() / ("stage-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(m_folder);
        game::Main::ResetRegistry();
        devserver::DevServerSettings serverSettings;
        serverSettings.keyText = kKey;
        // The client's requests are few and short: one worker serves them as
        // four would.  Each further worker is one more thread whose allocator
        // cache fills slowly over the stages and moves the heap figure (some
        // 40 KB over 200 stages with four), noise of the fixture, not the client.
        serverSettings.threads = 1;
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
        // A request that completes in one frame's network poll is answered by
        // its task in the next frame: that frame still has the request in flight.
        const bool answering = m_requestInLastFrame;
        const bool quiet = m_scene->http().PendingCount() == 0;
        const long long allocationsBefore = benchsupport::AllocationCounter::Count();
        if (m_countAllocations) benchsupport::AllocationStacks::OpenWindow();
        const auto start = std::chrono::steady_clock::now();
        m_runtime->Step();
        const auto took = std::chrono::steady_clock::now() - start;
        const long long made = benchsupport::AllocationCounter::Count() - allocationsBefore;
        m_frameTime += took;
        ++m_frames;
        const bool quietAfter = m_scene->http().PendingCount() == 0;
        m_requestInLastFrame = !quiet || !quietAfter;
        // A frame with a request in flight: sent, awaited or answered.
        const bool counted = quiet && quietAfter && !answering;
        if (!counted) {
            m_requestFrameTime += took;
            ++m_requestFrames;
        }
        if (!m_countAllocations) return;
        // A frame with a request in flight is left out; what the answering
        // frames allocate is reported on its own.
        if (counted && made > 0) {
            benchsupport::AllocationStacks::KeepWindow();
        } else {
            benchsupport::AllocationStacks::DropWindow();
        }
        if (counted) {
            m_countedAllocations += made;
            ++m_countedFrames;
            if (made > 0) ++m_allocatingFrames;
        } else if (quiet && quietAfter) {
            m_answeringAllocations += made;
            ++m_answeringFrames;
        }
    }

    // No request in flight, nor answered in the last frame.
    bool Quiet() const { return m_scene->http().PendingCount() == 0 && !m_requestInLastFrame; }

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
        m_scenario = m_scene->main().gameObject().AddComponent<game::ScenarioPlayer>();
        if (!m_scenario->Play(game::ScenarioPlayer::kReturning, [](const std::string&) {})) return false;
        return StepUntil([this] { return m_scenario->finished(); }) && m_scenario->reachedGoal();
    }

    // The scenario player goes, and the road printer with it.
    void DetachRoadPrinter() {
        m_scene->main().gameObject().RemoveComponent(m_scenario);
        m_scenario = nullptr;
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

    // The frame mean covers the frames of the stages: the sign-in before them is left out.
    void StartTimingFrames() {
        m_frameTime = {};
        m_frames = 0;
        m_requestFrameTime = {};
        m_requestFrames = 0;
    }

    double MeanFrameMicroseconds() const {
        return m_frames == 0 ? 0.0 : std::chrono::duration<double, std::micro>(m_frameTime).count() / m_frames;
    }

    // The mean of the frames without a request in flight.
    double MeanQuietFrameMicroseconds() const {
        const long frames = m_frames - m_requestFrames;
        return frames == 0 ? 0.0
                           : std::chrono::duration<double, std::micro>(m_frameTime - m_requestFrameTime).count() / frames;
    }

    // The share of the frames' time spent in frames with a request in flight.
    double RequestFrameShare() const {
        return m_frameTime.count() == 0 ? 0.0
                                        : std::chrono::duration<double>(m_requestFrameTime).count() /
                                              std::chrono::duration<double>(m_frameTime).count();
    }

    engine::ManualClock m_clock;
    std::filesystem::path m_folder;
    devserver::DefaultGame m_game;  // outlives the server that calls it
    std::unique_ptr<devserver::DevServer> m_server;
    std::unique_ptr<engine::Runtime> m_runtime;
    std::unique_ptr<game::MainScene> m_scene;
    game::ScenarioPlayer* m_scenario = nullptr;
    std::chrono::steady_clock::duration m_frameTime{};
    long m_frames = 0;
    std::chrono::steady_clock::duration m_requestFrameTime{};
    long m_requestFrames = 0;
    bool m_countAllocations = false;
    long long m_countedAllocations = 0;
    long m_countedFrames = 0;
    long m_allocatingFrames = 0;
    bool m_requestInLastFrame = false;
    long long m_answeringAllocations = 0;
    long m_answeringFrames = 0;
};

bool ResultShown() { return game::Main::m_StageResultWindow->m_isVisible; }

void RepeatedStages(benchmark::State& state, bool withPrinter) {
    Client client;
    if (!client.SignIn()) {
        state.SkipWithError("sign-in failed");
        return;
    }
    if (!withPrinter) client.DetachRoadPrinter();
    client.SwitchAutoRepeatOn();
    client.StartTimingFrames();
    game::Main::m_StageListWindow->ClickEnterStage(game::Main::m_GameTableManager->Find_SST_Table(1));

    int stage = 0;
    std::size_t startRequests = 0;
    std::size_t heapAfterWarmUp = 0;
    long long liveBytesAfterWarmUp = 0;
    long long liveBytesHalfWay = 0;
    std::size_t objectsAfterWarmUp = 0;
    for (auto _ : state) {
        // The result of the previous stage closes (its countdown retries), then this one ends.
        if (!client.StepUntil([] { return !ResultShown(); }) || !client.StepUntil(&ResultShown)) {
            state.SkipWithError("a stage did not reach its result");
            return;
        }
        // The heap is read between requests: the buffers of one in flight
        // (such as the chat's periodic poll) are not the client's growth.
        if (!client.StepUntil([&client] { return client.Quiet(); })) {
            state.SkipWithError("a request did not end");
            return;
        }
        // The in-process server's request log and the headless audio's list of
        // what played are records for tests, not the client's state: they are
        // emptied so they do not weigh on the heap.
        startRequests += client.m_server->RequestsFor("startstage").size();
        client.m_server->ClearRequests();
        client.m_runtime->audio().ClearPlayed();
        if (++stage == kWarmUpStages) {
            heapAfterWarmUp = HeapInUse();
            liveBytesAfterWarmUp = benchsupport::AllocationCounter::LiveBytes();
            objectsAfterWarmUp = client.ObjectCount();
            client.m_countAllocations = true;
        }
        if (stage == static_cast<int>(state.max_iterations / 2)) liveBytesHalfWay = benchsupport::AllocationCounter::LiveBytes();
    }
    const std::size_t heapAfterLast = HeapInUse();
    const long long liveBytesAfterLast = benchsupport::AllocationCounter::LiveBytes();
    const double liveBytesGrowth = static_cast<double>(liveBytesAfterLast - liveBytesAfterWarmUp);
    const double liveBytesGrowthSecondHalf = static_cast<double>(liveBytesAfterLast - liveBytesHalfWay);
    const double heapGrowth =
        static_cast<double>(static_cast<long long>(heapAfterLast) - static_cast<long long>(heapAfterWarmUp));
    const double allocsPerFrame = client.m_countedFrames == 0 ? 0.0
                                                              : static_cast<double>(client.m_countedAllocations) /
                                                                    static_cast<double>(client.m_countedFrames);
    state.counters["stages"] = stage;
    state.counters["frames"] = static_cast<double>(client.m_frames);
    state.counters["frame_us"] = client.MeanFrameMicroseconds();
    state.counters["frame_us_without_requests"] = client.MeanQuietFrameMicroseconds();
    state.counters["request_frames"] = static_cast<double>(client.m_requestFrames);
    state.counters["request_frame_time_share"] = client.RequestFrameShare();
    state.counters["time_scale"] = client.m_runtime->time().timeScale;
    state.counters["heap_after_stage_2"] = static_cast<double>(heapAfterWarmUp);
    state.counters["heap_after_last_stage"] = static_cast<double>(heapAfterLast);
    state.counters["heap_growth_bytes"] = heapGrowth;
    state.counters["live_bytes_after_stage_2"] = static_cast<double>(liveBytesAfterWarmUp);
    state.counters["live_bytes_after_last_stage"] = static_cast<double>(liveBytesAfterLast);
    state.counters["live_bytes_growth"] = liveBytesGrowth;
    state.counters["live_bytes_growth_second_half"] = liveBytesGrowthSecondHalf;
    state.counters["object_growth"] =
        static_cast<double>(static_cast<long long>(client.ObjectCount()) - static_cast<long long>(objectsAfterWarmUp));
    state.counters["allocs_per_frame"] = allocsPerFrame;
    state.counters["frames_counted"] = static_cast<double>(client.m_countedFrames);
    state.counters["frames_allocating"] = static_cast<double>(client.m_allocatingFrames);
    state.counters["answering_frames"] = static_cast<double>(client.m_answeringFrames);
    state.counters["allocs_per_answering_frame"] =
        client.m_answeringFrames == 0 ? 0.0
                                      : static_cast<double>(client.m_answeringAllocations) /
                                            static_cast<double>(client.m_answeringFrames);
    state.counters["startstage_requests"] = static_cast<double>(startRequests);
    if (withPrinter) {
        benchsupport::AllocationStacks::Print();
        Figures().framePrinterUs = client.MeanFrameMicroseconds();
        Figures().heapGrowthBytes = heapGrowth;
        Figures().liveBytesGrowth = liveBytesGrowth;
        Figures().allocsPerFrame = allocsPerFrame;
    } else {
        Figures().frameNoPrinterUs = client.MeanFrameMicroseconds();
        Figures().quietFrameNoPrinterUs = client.MeanQuietFrameMicroseconds();
    }
}

void BM_RepeatedStages_WithRoadPrinter(benchmark::State& state) { RepeatedStages(state, true); }
BENCHMARK(BM_RepeatedStages_WithRoadPrinter)->Iterations(kStagesWithPrinter)->Unit(benchmark::kMillisecond);

void BM_RepeatedStages_WithoutRoadPrinter(benchmark::State& state) { RepeatedStages(state, false); }
BENCHMARK(BM_RepeatedStages_WithoutRoadPrinter)->Iterations(kStagesWithoutPrinter)->Unit(benchmark::kMillisecond);

// The kernel alone on the first stage's monster group: the runtime, the
// sample tables and the hub's Stage, four heroes and the prince, the stage's
// fast speed.  Every battle starts from the same seeds.
class KernelBattle {
public:
    static constexpr int kPrinceRow = 60;
    static constexpr float kFastTimeScale = 3;
    static constexpr long kFrameLimit = 30 * 1200;

    KernelBattle() : m_runtime(m_clock, engine::RuntimeConfig{"", 11, 5}) {
        game::Main::ResetRegistry();
        engine::SceneObject* hub = m_runtime.CreateObject("Hub");
        m_tables = hub->AddComponent<game::GameTableManager>();
        m_stage = hub->AddComponent<game::Stage>();
        game::Main::m_GameTableManager = m_tables;
        game::Main::m_Stage = m_stage;
        m_runtime.Step();
        m_tables->LoadGameTable(1);
        m_stageRow = m_tables->Find_SST_Table(1);
        m_stage->m_CurStageTable = m_stageRow;
        m_kernel = game::BattleKernel::Create(m_runtime);
        for (int i = 0; i < 4; ++i) m_heroes.push_back(game::BattleKernel::MakeRecord(i, 60000, 3));
        m_heroes.push_back(game::BattleKernel::MakeRecord(kPrinceRow, 0, 3));
        m_runtime.SetTimeScale(kFastTimeScale);
        m_runtime.Step();
    }
    ~KernelBattle() { game::Main::ResetRegistry(); }

    bool valid() const { return m_stageRow != nullptr; }

    void Start() {
        m_runtime.gameRandom().Seed(11);
        m_runtime.presentationRandom().Seed(5);
        auto grant = std::make_shared<game::ServerStageStartInfo>();
        grant->m_StageIndex = m_stageRow->m_Floor;
        m_kernel->BeginBattle(grant);
        for (int i = 0; i < 5; ++i) m_kernel->AddAlly(m_heroes[static_cast<std::size_t>(i)].get(), 0, i);
        m_kernel->SetMonsterGroup(m_tables->Find_MGT_Table(m_stageRow->m_iMGT_Index), m_stageRow->m_CustomBoss);
        m_kernel->StartPlay();
        m_framesThisBattle = 0;
    }

    bool Playing() const {
        return m_kernel->m_Outcome == game::BattleKernel::Outcome::Playing && m_framesThisBattle < kFrameLimit;
    }

    void Frame() {
        m_clock.Advance(kFrameSeconds);
        m_runtime.Step();
        ++m_framesThisBattle;
    }

private:
    engine::ManualClock m_clock;
    engine::Runtime m_runtime;
    game::GameTableManager* m_tables = nullptr;
    game::Stage* m_stage = nullptr;
    game::StageStateTable* m_stageRow = nullptr;
    game::BattleKernel* m_kernel = nullptr;
    std::vector<std::shared_ptr<game::CharInvenData>> m_heroes;
    long m_framesThisBattle = 0;
};

void BM_KernelFrame_FirstStageBattle(benchmark::State& state) {
    KernelBattle battle;
    if (!battle.valid()) {
        state.SkipWithError("no first stage in the sample data");
        return;
    }
    battle.Start();
    std::chrono::steady_clock::duration spent{};
    long frames = 0;
    long battles = 1;
    for (auto _ : state) {
        if (!battle.Playing()) {
            state.PauseTiming();
            battle.Start();
            ++battles;
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        battle.Frame();
        spent += std::chrono::steady_clock::now() - start;
        ++frames;
    }
    Figures().kernelFrameUs = std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(frames);
    state.counters["frame_us"] = Figures().kernelFrameUs;
    state.counters["frames_per_battle"] = static_cast<double>(frames) / static_cast<double>(battles);
}
BENCHMARK(BM_KernelFrame_FirstStageBattle)->Unit(benchmark::kMicrosecond);

// Each figure of the run beside its pair and its aim.
void BM_Aims(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Figures());
    const RunFigures& f = Figures();
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    state.counters["printer_frame_vs_without"] = ratio(f.framePrinterUs, f.frameNoPrinterUs);
    state.counters["printer_frame_vs_without_aim"] = 2;
    state.counters["stage_frame_vs_kernel"] = ratio(f.frameNoPrinterUs, f.kernelFrameUs);
    state.counters["stage_frame_vs_kernel_aim"] = 2;
    state.counters["stage_frame_without_requests_vs_kernel"] = ratio(f.quietFrameNoPrinterUs, f.kernelFrameUs);
    state.counters["heap_growth_bytes"] = f.heapGrowthBytes;
    state.counters["heap_growth_bytes_aim"] = 0;
    state.counters["live_bytes_growth"] = f.liveBytesGrowth;
    state.counters["live_bytes_growth_aim"] = 0;
    state.counters["allocs_per_frame"] = f.allocsPerFrame;
    state.counters["allocs_per_frame_aim"] = 0;
}
BENCHMARK(BM_Aims)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
