// One frame of a union raid battle's synchronisation with 24 co-attacker
// groups on the field and the boss, in the frame where a damage report and an
// attacker poll both fall due: the due check, the HP state text the poll
// sends, the report's values, and the report and poll answers applied (boss
// HP, ranking-free poll of 25 records updating 24 groups of five units).
// Counters: allocations per frame after warm-up.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <new>
#include <string>

#include "data/CharInvenData.h"
#include "raids/ConquestBattleField.h"
#include "raids/ConquestBattleSync.h"
#include "raids/ConquestWarConfig.h"
#include "stage/ServerStageStartInfo.h"
#include "text/Format.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace game;

class Unit : public ConquestBattleUnit {
public:
    double CurHP() const override { return hp; }
    void SetCurHP(double value) override { hp = value; }
    bool isDie() const override { return dead; }
    void SetDie() override { dead = true; }
    void ShowHP() override { ++redraws; }
    double hp = 50000;
    bool dead = false;
    long redraws = 0;
};

class Field : public ConquestBattleField {
public:
    ConquestBattleUnit* Boss() override { return &boss; }
    ConquestBattleUnit* AddAllyUnit(int, int, const CharInvenData&, const std::string&) override {
        return &units.emplace_back();
    }
    void SetArtifactState(int, const std::string&) override {}
    void SetGroupName(int, const std::string&, int) override {}
    void LinkCards(int, ConquestBattleUnit*) override {}
    void InitPrincessSkills(int) override {}
    Unit boss;
    std::deque<Unit> units;
};

std::string Hero(int unique, int row) {
    return text::Format("{0},{1},0,1,-1,-1,-1,-1,0,0,0,0,-1,-1,-1,-1,-1,0,0,0,0,0|", unique, row);
}

// The poll answer: the player and 24 co-attackers with four heroes each.
std::string PollAnswer(int hpStep) {
    std::string body = "me`Me`100`1&";
    for (int g = 1; g <= 24; ++g) {
        const int base = g * 10;
        body += text::Format("u{0}`n{0}`{1}`1`{2},{2},{2},{2},{2}`1`{3},{4},{5},{6}`", g, g * 1000, 40000 - hpStep,
                             base, base + 1, base + 2, base + 3);
        body += Hero(base, 0) + Hero(base + 1, 1) + Hero(base + 2, 2) + Hero(base + 3, 3);
        body += "`-1``1`1&";
    }
    return body;
}

void BM_UnionRaidFrameWithReportAndPollDue(benchmark::State& state) {
    ConquestBattleSync sync(ConquestWarConfig::UnionRaid());
    Field field;
    sync.ResetBattle();
    sync.SetField(&field);
    Unit mine[5];
    for (int p = 0; p < 5; ++p) sync.SetPlayerUnit(p, &mine[p]);
    ConquestBattleSync::PollContext context;
    context.myUserId = "me";
    context.registeredWar = 1;
    // The first poll brings the 24 groups onto the field (warm-up).
    sync.ApplyPollAnswer(PollAnswer(0), context);
    if (sync.m_AttackerList.size() != 24) state.SkipWithError("the co-attackers did not join");
    const std::string poll = PollAnswer(10);
    const std::string report = "0`1000000000`0&";
    ServerStageStartInfo counted;
    bool notice = false;
    std::string hpState;
    field.boss.hp = 2e9;

    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        // Both countdowns are due this frame.
        const ConquestBattleSync::Due due = sync.Frame(3.5f, GAMEROOMSTATE::PLAYING, StageType::UnionRaid);
        counted.m_ReportAttackValue += 1234;
        const ConquestBattleSync::Report sent = sync.TakeReport(counted, 1.0f);
        hpState = sync.MakeRaidHPState();
        sync.ApplyReportAnswer(report, notice);
        ConquestBattleSync::ReportAccepted(counted, sent);
        sync.ApplyPollAnswer(poll, context);
        benchmark::DoNotOptimize(due);
        benchmark::DoNotOptimize(hpState);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_UnionRaidFrameWithReportAndPollDue)->Unit(benchmark::kMicrosecond);

// A frame of the same battle when nothing falls due: the per-frame cost the room pays every frame.
void BM_UnionRaidFrameNothingDue(benchmark::State& state) {
    ConquestBattleSync sync(ConquestWarConfig::UnionRaid());
    sync.ResetBattle();
    sync.Frame(0.01f, GAMEROOMSTATE::PLAYING, StageType::UnionRaid);
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        const ConquestBattleSync::Due due = sync.Frame(1e-6f, GAMEROOMSTATE::PLAYING, StageType::UnionRaid);
        benchmark::DoNotOptimize(due);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_UnionRaidFrameNothingDue);

}  // namespace

BENCHMARK_MAIN();
