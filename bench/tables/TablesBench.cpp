// Loading the game tables: the whole sample data set, and a generated set of
// 10,000 rows per table, each against a raw split of the same bytes into lines
// and cells (no rows built), measured in the same run.  The paired benchmarks
// (BM_Pair_...) load and split in turn on every iteration and report the
// ratio beside its aim.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameTableManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "support/PairedTimes.h"
#include "text/Split.h"

namespace {

using Assets = std::map<std::string, std::string>;

const char* const kStartCodes[] = {"SDT", "SKT", "LVT", "FAT", "LVB"};
const char* const kLoginCodes[] = {"CHT", "MIT", "MIX", "BUF", "WMT", "SST", "ACV", "SHT", "CTT", "SUT", "MGT", "PST",
                                   "AZT", "RBT", "SQT", "TKT", "DRT", "RNT", "UAZ", "MAT", "MIE", "URT", "QST", "RRD"};

// Column kinds of each table, in file order: I integer, R real, T text, L ','-list,
// C colour, B buff pairs, K lobby talk lines, S talk script.
const std::map<std::string, std::string>& Layouts() {
    static const std::map<std::string, std::string> layouts = {
        {"SDT", "ITIR"},
        {"SKT", "ITTTTTTTTCCIRIIIRIRIIIRTTTTI"},
        {"LVT", "IIIIIII"},
        {"FAT", "IIIITTTTTTTT"},
        {"LVB", "IIII"},
        {"ErrorList", "ITTTT"},
        {"CHT", "IIIIIIIIIIIIIIIIIIIIIIIITITTTTTTTTTTKKKK"},
        {"MIT", "IIITTTTTTTTT"},
        {"MIX", "IIILLIIIILBIIIITTTTTTTTT"},
        {"BUF", "IIIIITTTTTTT"},
        {"WMT", "ITTTTIIIII"},
        {"SST", "IIIIIIIIIISSSSSSSS"},
        {"ACV", "IIITTTT"},
        {"SHT", "IITTTTIIIITTI"},
        {"CTT", "TKKKK"},
        {"SUT", "ITTTTTTTTI"},
        {"MGT", "ITLLLLL"},
        {"PST", "IIRRITTTTTTTTT"},
        {"AZT", "IIIIITTTT"},
        {"RBT", "IIIIITTTTT"},
        {"SQT", "IITTTTTTTTT"},
        {"TKT", "ITTTTT"},
        {"DRT", "III"},
        {"RNT", "IIIIIRTTTTTTTT"},
        {"UAZ", "IIIIITTTT"},
        {"MAT", "IIIIT"},
        {"MIE", "IIIIT"},
        {"URT", "IIIIITTTT"},
        {"QST", "IIIIIITTTTTTTT"},
        {"RRD", "IIIIITTTT"},
    };
    return layouts;
}

std::string Cell(char kind, int row, int column) {
    switch (kind) {
        case 'I': return std::to_string((row * 7 + column) % 1000);
        case 'R': return std::to_string(row % 100) + ".5";
        case 'T': return "text_" + std::to_string(row) + "_" + std::to_string(column);
        case 'L': return std::to_string(row % 300) + "," + std::to_string(column) + ",7";
        case 'C': return "255,128," + std::to_string(row % 256);
        case 'B': return "3,10^11,5^" + std::to_string(row % 30) + ",2.5";
        case 'K': return "\"-1^Hello there\n3^A line for healers\"";
        case 'S': return "\"speech=Hello, traveller; welcome\nface=2\nspeech=Row " + std::to_string(row) + "\"";
        default: return "0";
    }
}

std::string GeneratedTable(const std::string& code, int rows) {
    const std::string& layout = Layouts().at(code);
    std::string text;
    for (std::size_t c = 0; c < layout.size(); ++c) {
        if (c > 0) text += '|';
        text += "col";
        text += std::to_string(c);
    }
    text += "\r\n";
    for (int row = 0; row < rows; ++row) {
        text += std::to_string(row);
        for (std::size_t c = 1; c < layout.size(); ++c) {
            text += '|';
            text += Cell(layout[c], row, static_cast<int>(c));
        }
        text += "\r\n";
    }
    return text;
}

const Assets& GeneratedSet() {
    static const Assets assets = [] {
        Assets set;
        for (const auto& [code, layout] : Layouts()) set["GameTable/" + code] = GeneratedTable(code, 10000);
        return set;
    }();
    return assets;
}

// A runtime on the built-in asset folder, for its resources.
engine::Runtime& AssetRuntime() {
    static engine::ManualClock clock;
    static engine::Runtime runtime(clock);
    return runtime;
}

// The sample data set of the asset folder, read once; empty when it is not there.
const Assets& SampleSet() {
    static const Assets assets = [] {
        Assets set;
        for (const auto& [code, layout] : Layouts()) {
            const std::string path = "GameTable/" + code;
            if (std::optional<std::string> text = AssetRuntime().resources().LoadText(path)) set[path] = *text;
        }
        return set;
    }();
    return assets;
}

std::size_t TotalBytes(const Assets& assets) {
    std::size_t bytes = 0;
    for (const auto& [name, text] : assets) bytes += text.size();
    return bytes;
}

// The loader of every table, reading the texts from memory (or, with no
// assets given, from the asset folder's files).
std::unique_ptr<game::GameTableManager> MakeTables(engine::Log& log, const Assets* assets) {
    auto tables = std::make_unique<game::GameTableManager>();
    tables->SetLog(&log);
    if (assets != nullptr) {
        tables->SetTextLoader([assets](const std::string& path) -> std::optional<std::string> {
            auto it = assets->find(path);
            if (it == assets->end()) return std::nullopt;
            return it->second;
        });
    } else {
        engine::Resources* resources = &AssetRuntime().resources();
        tables->SetTextLoader([resources](const std::string& path) { return resources->LoadText(path); });
    }
    tables->SetRandom([](int minInclusive, int) { return minInclusive; });
    return tables;
}

// Every table, as the scene start and a login load them.
void LoadTables(game::GameTableManager& tables) {
    tables.LoadStartTables();
    tables.LoadGameTable(1);
    benchmark::DoNotOptimize(tables.m_CHT.data());
}

// Every table through the loader; the tables are freed with the clock stopped.
void LoadAll(benchmark::State& state, const Assets* assets) {
    engine::Log log;
    std::unique_ptr<game::GameTableManager> tables = MakeTables(log, assets);
    LoadTables(*tables);
    state.PauseTiming();
    tables.reset();
    state.ResumeTiming();
}

// The same bytes cut into lines ("\r\n", or the table's separator) and cells,
// nothing else: the floor any loader stands on.
void RawSplit(const Assets& assets) {
    std::vector<std::string_view> cells;
    std::size_t total = 0;
    for (const auto& [name, text] : assets) {
        const char separator = name == "GameTable/SST" ? '@' : ';';
        std::string_view rest = text;
        while (!rest.empty()) {
            std::size_t end = 0;
            while (end < rest.size() && rest[end] != separator &&
                   !(rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n'))
                ++end;
            const std::string_view line = rest.substr(0, end);
            cells.clear();
            std::size_t start = 0;
            for (std::size_t i = 0; i <= line.size(); ++i) {
                if (i == line.size() || line[i] == '|') {
                    cells.push_back(line.substr(start, i - start));
                    start = i + 1;
                }
            }
            total += cells.size();
            if (end == rest.size()) break;
            rest.remove_prefix(end + (rest[end] == '\r' ? 2 : 1));
        }
    }
    benchmark::DoNotOptimize(total);
}

// The same cut with the project's splitting helper, which gives owned pieces.
void HelperSplit(const Assets& assets) {
    std::size_t total = 0;
    for (const auto& [name, text] : assets) {
        const char separator = name == "GameTable/SST" ? '@' : ';';
        const std::string joined = text::Replace(text, "\r\n", std::string_view(&separator, 1));
        for (const std::string& line : text::Split(joined, separator)) total += text::Split(line, '|').size();
    }
    benchmark::DoNotOptimize(total);
}

void SkipWithoutSampleSet(benchmark::State& state) {
    if (SampleSet().empty()) state.SkipWithError("no sample data set in the asset folder yet");
}

void BM_SampleSet_Load(benchmark::State& state) {
    SkipWithoutSampleSet(state);
    for (auto _ : state) LoadAll(state, &SampleSet());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(SampleSet())));
    state.counters["tables"] = static_cast<double>(SampleSet().size());
}
BENCHMARK(BM_SampleSet_Load)->Unit(benchmark::kMillisecond);

void BM_SampleSet_LoadFromFiles(benchmark::State& state) {
    SkipWithoutSampleSet(state);
    for (auto _ : state) LoadAll(state, nullptr);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(SampleSet())));
}
BENCHMARK(BM_SampleSet_LoadFromFiles)->Unit(benchmark::kMillisecond);

void BM_SampleSet_RawSplit(benchmark::State& state) {
    SkipWithoutSampleSet(state);
    for (auto _ : state) RawSplit(SampleSet());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(SampleSet())));
}
BENCHMARK(BM_SampleSet_RawSplit)->Unit(benchmark::kMillisecond);

void BM_SampleSet_HelperSplit(benchmark::State& state) {
    SkipWithoutSampleSet(state);
    for (auto _ : state) HelperSplit(SampleSet());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(SampleSet())));
}
BENCHMARK(BM_SampleSet_HelperSplit)->Unit(benchmark::kMillisecond);

void BM_Generated10k_Load(benchmark::State& state) {
    GeneratedSet();  // generated before the clock runs
    for (auto _ : state) LoadAll(state, &GeneratedSet());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(GeneratedSet())));
}
BENCHMARK(BM_Generated10k_Load)->Unit(benchmark::kMillisecond);

void BM_Generated10k_RawSplit(benchmark::State& state) {
    GeneratedSet();
    for (auto _ : state) RawSplit(GeneratedSet());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(GeneratedSet())));
}
BENCHMARK(BM_Generated10k_RawSplit)->Unit(benchmark::kMillisecond);

void BM_Generated10k_HelperSplit(benchmark::State& state) {
    GeneratedSet();
    for (auto _ : state) HelperSplit(GeneratedSet());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(GeneratedSet())));
}
BENCHMARK(BM_Generated10k_HelperSplit)->Unit(benchmark::kMillisecond);

// The load and the raw split of the same bytes in turn; the ratio of their
// times against the aim.
void RunPair(benchmark::State& state, const Assets& assets, double aim) {
    benchsupport::PairedTimes times;
    for (auto _ : state) {
        engine::Log log;
        std::unique_ptr<game::GameTableManager> tables = MakeTables(log, &assets);
        times.Run([&] { LoadTables(*tables); }, [&] { RawSplit(assets); });
        state.PauseTiming();
        tables.reset();
        state.ResumeTiming();
    }
    times.Report(state, "load", "raw_split", aim);
}

void BM_Pair_SampleSet_LoadVsRawSplit(benchmark::State& state) {
    SkipWithoutSampleSet(state);
    RunPair(state, SampleSet(), 3);
}
BENCHMARK(BM_Pair_SampleSet_LoadVsRawSplit)->Unit(benchmark::kMillisecond);

void BM_Pair_Generated10k_LoadVsRawSplit(benchmark::State& state) {
    GeneratedSet();
    RunPair(state, GeneratedSet(), 3);
}
// A round takes a fifth of a second: run enough of them for a ratio that holds still.
BENCHMARK(BM_Pair_Generated10k_LoadVsRawSplit)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();

