// One battle frame at a fixed 1/30 s, measured on the sample data without the
// room controller, and a whole normal stage simulated to the boss's death (what
// a server re-checking a reported run would pay).  Heap allocations are counted
// by the replaced global operator new of this program, over the measured frames
// only, after forty battles of warm-up; every battle starts from the same
// seeds.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/BattleKernel.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/Heron.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "data/StageRows.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "support/AllocationCounter.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr unsigned kGameSeed = 11;
constexpr unsigned kPresentationSeed = 5;
constexpr int kPrinceRow = 60;
constexpr int kRaidBossRow = 129;
constexpr int kFieldGroups = 24;  // 24 ally groups of five: 120 units
constexpr long kFrameLimit = 30 * 1200;
constexpr int kWarmUpBattles = 40;

enum class Field { NormalStage, ThirtyMonsters, ConquestField };

// The runtime, the sample tables, the hub's Stage and the kernel, with the
// records of every unit placed.
class BattleBenchScene {
public:
    explicit BattleBenchScene(Field field) : m_Field(field), runtime(clock, engine::RuntimeConfig{"", kGameSeed, kPresentationSeed}) {
        Main::ResetRegistry();
        engine::SceneObject* hub = runtime.CreateObject("Hub");
        tables = hub->AddComponent<GameTableManager>();
        stage = hub->AddComponent<Stage>();
        Main::m_GameTableManager = tables;
        Main::m_Stage = stage;
        runtime.Step();
        tables->LoadGameTable(1);
        stageRow = BattleKernel::FirstStageWithBossLine();
        stage->m_CurStageTable = stageRow;
        stage->m_StageType = field == Field::ConquestField ? StageType::Raid : StageType::Normal;
        kernel = BattleKernel::Create(runtime);
        for (int g = 0; g < kFieldGroups; ++g) {
            for (int i = 0; i < 4; ++i) heroes.push_back(Hero(i, 60000));
            heroes.push_back(Hero(kPrinceRow, 0));
        }
        for (int marker = 0; marker < 1 + 5 * kFieldGroups; ++marker)
            markers.m_Positions.push_back(engine::Vector3{marker == 0 ? 2.0f : 0.01f * static_cast<float>(marker), 0, 0});
        runtime.Step();
    }
    ~BattleBenchScene() { Main::ResetRegistry(); }

    static std::shared_ptr<CharInvenData> Hero(int row, int exp) { return BattleKernel::MakeRecord(row, exp, 3); }

    // Sets the battle up again from the same seeds.
    void Start() {
        runtime.gameRandom().Seed(kGameSeed);
        runtime.presentationRandom().Seed(kPresentationSeed);
        auto grant = std::make_shared<ServerStageStartInfo>();
        grant->m_StageIndex = stageRow->m_Floor;
        grant->m_DropCoinCnt = 1000;
        grant->m_ExpValue = 500;
        grant->m_ItemDropCnt = {12, 3, 0, 0};
        kernel->BeginBattle(grant);
        kernel->m_BattleMapManager->m_RaidPosition = &markers;
        const int groups = m_Field == Field::ConquestField ? kFieldGroups : 1;
        for (int g = 0; g < groups; ++g)
            for (int i = 0; i < 5; ++i) kernel->AddAlly(heroes[static_cast<std::size_t>(5 * g + i)].get(), g, i);
        if (m_Field == Field::NormalStage) {
            kernel->SetMonsterGroup(tables->Find_MGT_Table(stageRow->m_iMGT_Index), stageRow->m_CustomBoss);
        } else if (m_Field == Field::ThirtyMonsters) {
            // Thirty monsters of the group's rows at once, the boss last.
            const MonsterGroupTable* group = tables->Find_MGT_Table(stageRow->m_iMGT_Index);
            std::vector<int> rows;
            for (const MGTLine& line : group->m_MonsterLines)
                for (int index : line.m_MonsterIndexes) rows.push_back(index);
            for (int k = 0; k < 29; ++k) kernel->AddEnemy(rows[static_cast<std::size_t>(k) % (rows.size() - 1)], 0, 0, false);
            kernel->AddEnemy(rows.back(), 0, 0, true);
            kernel->SetMonsterGroup(nullptr);
        } else {
            kernel->AddEnemy(kRaidBossRow, 0, 0, true);
            kernel->SetMonsterGroup(nullptr);
        }
        kernel->StartPlay();
    }

    bool Playing() const { return kernel->m_Outcome == BattleKernel::Outcome::Playing; }

    void Frame() {
        clock.Advance(kFrame);
        runtime.Step();
    }

    long PlayToEnd() {
        long frames = 0;
        while (Playing() && frames < kFrameLimit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    Field m_Field;
    engine::ManualClock clock;
    engine::Runtime runtime;
    GameTableManager* tables = nullptr;
    Stage* stage = nullptr;
    StageStateTable* stageRow = nullptr;
    BattleKernel* kernel = nullptr;
    RaidPosition markers;
    std::vector<std::shared_ptr<CharInvenData>> heroes;
};

void FrameBenchmark(benchmark::State& state, Field field) {
    BattleBenchScene scene(field);
    // Warm-up: the pools grow to what these battles need.  A reused unit keeps
    // its skill cool-down and the fixed-step phase carries over, so replays
    // differ a little and the pools settle over a number of battles.
    for (int battle = 0; battle < kWarmUpBattles; ++battle) {
        scene.Start();
        scene.PlayToEnd();
    }
    scene.Start();
    // The first frame of a battle takes the units the set-up placed into the
    // engine's update list; it is counted apart from the frames of play.
    long long allocations = 0, firstFrameAllocations = 0;
    long frames = 0, battles = 0;
    bool firstFrame = true;
    for (auto _ : state) {
        if (!scene.Playing()) {
            state.PauseTiming();
            scene.Start();
            firstFrame = true;
            ++battles;
            state.ResumeTiming();
        }
        const long long before = benchsupport::AllocationCounter::Count();
        scene.Frame();
        const long long made = benchsupport::AllocationCounter::Count() - before;
        if (firstFrame) firstFrameAllocations += made;
        else allocations += made;
        firstFrame = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames > battles ? static_cast<double>(allocations) / static_cast<double>(frames - battles - 1) : 0;
    state.counters["allocs_first_frame"] = static_cast<double>(firstFrameAllocations) / static_cast<double>(battles + 1);
    state.counters["battles"] = static_cast<double>(battles + 1);
}

void BM_Frame_NormalStageThirtyMonsters(benchmark::State& state) { FrameBenchmark(state, Field::ThirtyMonsters); }
void BM_Frame_ConquestFieldAgainstOneBoss(benchmark::State& state) { FrameBenchmark(state, Field::ConquestField); }

void BM_WholeNormalStageToBossDeath(benchmark::State& state) {
    BattleBenchScene scene(Field::NormalStage);
    long frames = 0;
    bool won = true;
    for (auto _ : state) {
        scene.Start();
        frames = scene.PlayToEnd();
        won = won && scene.kernel->m_Outcome == BattleKernel::Outcome::AllyWon;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["boss_died"] = won ? 1 : 0;
}

BENCHMARK(BM_Frame_NormalStageThirtyMonsters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_ConquestFieldAgainstOneBoss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeNormalStageToBossDeath)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game

BENCHMARK_MAIN();
