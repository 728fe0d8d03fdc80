// One frame of a union raid battle with the player, 24 co-attacker groups and
// the boss on the battle runtime, in the frame where a damage report and an
// attacker poll both fall due: the battle's frame, the due check, the HP
// state text the poll sends, the report's values, and the report and poll
// answers applied (the boss lowered to the server's HP, a 25-record poll
// updating 24 groups of five units).  The request frame and its encryption belong to the protocol
// benchmark.  Heap allocations are counted by the replaced global operator
// new of this program, over the measured frames only, after warm-up.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleKernel.h"
#include "battle/BattleManager.h"
#include "battle/BattleMapManager.h"
#include "battle/Heron.h"
#include "battle/RaidPosition.h"
#include "core/Main.h"
#include "data/CharInvenData.h"
#include "data/GameTableManager.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "raids/ConquestBattleSync.h"
#include "raids/ConquestWarConfig.h"
#include "raids/HeronConquestField.h"
#include "stage/ServerStageStartInfo.h"
#include "stage/Stage.h"
#include "support/AllocationCounter.h"
#include "text/Format.h"
#include "../../tests/battle/BattleKernelScene.h"

namespace game {
namespace {

constexpr int kCoAttackers = 24;
constexpr int kRaidBossRow = 129;
constexpr int kWarmUpFrames = 1800;  // a minute of battle: the battle's pools have grown to their usual size

std::string Hero(int unique, int row) {
    return text::Format("{0},{1},0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|", unique, row);
}

// The poll answer: the player and 24 co-attackers with four heroes each, whose
// reported HP moves with the step.
std::string PollAnswer(int hpStep) {
    std::string body = "me`Me`100`1&";
    for (int g = 1; g <= kCoAttackers; ++g) {
        const int base = g * 10;
        body += text::Format("u{0}`n{0}`{1}`1`{2},{2},{2},{2},{2}`1`{3},{4},{5},{6}`", g, g * 1000, 40000 - hpStep,
                             base, base + 1, base + 2, base + 3);
        body += Hero(base, 0) + Hero(base + 1, 1) + Hero(base + 2, 2) + Hero(base + 3, 3);
        body += "`-1``1`1&";
    }
    return body;
}

// The battle scene of the kernel tests (runtime, sample tables, the hub's
// Stage, the kernel) in a union raid, with the player's party and the boss placed.
class UnionRaidScene {
public:
    UnionRaidScene() {
        battle.stage->m_StageType = StageType::UnionRaid;
        for (int marker = 0; marker < 1 + 5 * (kCoAttackers + 1); ++marker)
            markers.m_Positions.push_back(engine::Vector3{marker == 0 ? 2.0f : 0.01f * static_cast<float>(marker), 0, 0});
        BattleKernel& kernel = *battle.kernel;
        kernel.BeginBattle(std::make_shared<ServerStageStartInfo>());
        kernel.m_BattleMapManager->m_RaidPosition = &markers;
        sync.ResetBattle();
        field.Reset();
        sync.SetField(&field);
        for (int i = 0; i < 4; ++i) sync.SetPlayerUnit(i, field.PlayerUnit(i, kernel.AddAlly(battle.party[i].get(), 0, i)));
        Heron* boss = kernel.AddEnemy(kRaidBossRow, 0, 0, true);
        if (boss != nullptr) {
            // A boss the party cannot beat within the measured frames.
            boss->m_CharStateValue.m_BuffDefaultHP = boss->m_CharStateValue.m_DefaultHP = 2e9;
            boss->m_CharStateValue.m_CurHP = 2e9;
        }
        kernel.SetMonsterGroup(nullptr);
        kernel.StartPlay();
        context.myUserId = "me";
        context.registeredWar = 1;
    }

    bool Playing() const { return battle.kernel->m_Outcome == BattleKernel::Outcome::Playing; }

    // One frame with both requests due: the battle steps, the poll's HP text
    // and the report's values are made, and both answers are applied.
    void DueFrame(const std::string& poll, bool stepBattle = true) {
        if (stepBattle) battle.Frame();
        const ConquestBattleSync::Due due = sync.Frame(3.5f, GAMEROOMSTATE::PLAYING, StageType::UnionRaid);
        benchmark::DoNotOptimize(due);
        counted.m_ReportAttackValue += 1234;
        const ConquestBattleSync::Report sent = sync.TakeReport(counted, 1.0f);
        const std::string& hpState = sync.MakeRaidHPState();
        benchmark::DoNotOptimize(hpState.data());
        sync.ApplyReportAnswer(report, notice);
        ConquestBattleSync::ReportAccepted(counted, sent);
        sync.ApplyPollAnswer(poll, context);
    }

    battletest::BattleKernelScene battle;
    RaidPosition markers;
    ConquestBattleSync sync{ConquestWarConfig::UnionRaid()};
    HeronConquestField field{ConquestWarConfig::UnionRaid()};
    ConquestBattleSync::PollContext context;
    ServerStageStartInfo counted;
    const std::string report = "0`1000000000`0&";
    bool notice = false;
};

// The frame as the room plays it (state.range(0) 1), or the synchronisation's
// share of it alone, on the same field, with the battle held still (0).
void BM_UnionRaidFrameWithReportAndPollDue(benchmark::State& state) {
    const bool stepBattle = state.range(0) != 0;
    UnionRaidScene scene;
    // The first poll brings the 24 groups onto the field.
    const std::string polls[2] = {PollAnswer(10), PollAnswer(20)};
    for (int f = 0; f < kWarmUpFrames; ++f) scene.DueFrame(polls[f % 2]);
    if (scene.sync.m_AttackerList.size() != kCoAttackers) state.SkipWithError("the co-attackers did not join");

    const long long before = benchsupport::AllocationCounter::Count();
    long frames = 0;
    for (auto _ : state) scene.DueFrame(polls[frames++ % 2], stepBattle);
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(benchsupport::AllocationCounter::Count() - before) / static_cast<double>(frames) : 0;
    state.counters["co_attackers"] = static_cast<double>(scene.sync.m_AttackerList.size());
    int allies = 0;
    int bosses = 0;
    for (const Heron* unit : scene.battle.kernel->m_BattleManager->m_UnitList)
        if (unit->m_isUse && !unit->isDie()) ++(unit->m_isAlly ? allies : bosses);
    state.counters["allies_alive"] = allies;
    state.counters["boss_alive"] = bosses;
    if (!scene.Playing()) state.SkipWithError("the battle ended within the measured frames");
}
BENCHMARK(BM_UnionRaidFrameWithReportAndPollDue)->ArgName("battle")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game

BENCHMARK_MAIN();
