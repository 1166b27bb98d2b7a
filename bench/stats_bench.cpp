// The statistics file as 成績 opens it: read a line at a time, checked,
// parsed and worked out into the figures of every name and the chart
// (ReadFigures, the path the dialog takes). On 10,000 simulated matches,
// and on a million lines, with the same four names and with four new names
// on every line, each with the peak memory of the reading ("peak_MB", the
// process's peak resident size, reset before each run).
// (The whole dialog, shown and painted: `nuboteru-dialog-demo stats --time`.)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/simulator.h"
#include "match/stats_dialog.h"
#include "short_run.h"

namespace nuboteru {
namespace {

// A folder of the temporary folder, removed when the program ends.
struct StatsFolder {
    std::filesystem::path path;
    explicit StatsFolder(const std::string& what) {
        std::random_device device;
        path = std::filesystem::temp_directory_path() /
               ("nuboteru-bench-" + what + "-" + std::to_string(device()));
        std::filesystem::create_directories(path);
    }
    ~StatsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& TenThousandMatches() {
    static const StatsFolder dir = [] {
        StatsFolder made("simulated");
        SeededRandom random(1);
        Engine engine(random);
        std::vector<MatchStats> stats;
        SimulationOptions options;
        options.matches = FullOrShort(10'000, 100);
        options.quiet = true;
        options.onMatchEnd = [&stats](MatchStats match) { stats.push_back(std::move(match)); };
        std::FILE* sink = std::fopen("/dev/null", "w");
        RunSimulation(engine, random, options, sink);
        std::fclose(sink);
        AppendMatches(made.path, stats);
        return made;
    }();
    return dir.path;
}

// A million finished matches, written straight to the file (adding them
// with AppendMatches would take the time of the reading many times over).
// Their scores are random; `names` gives a line's four names.
template <typename Names>
StatsFolder MillionLines(const std::string& what, Names names) {
    StatsFolder made(what);
    std::ofstream out(made.path / std::string(kStatsFile), std::ios::binary);
    std::mt19937 random(1);
    std::uniform_int_distribution<int> score(-40, 60);
    MatchStats match;
    match.when = {2026, 12, 13, 19, 5, 7};
    for (long line = 0, lines = FullOrShort(1'000'000L, 2'000L); line < lines; ++line) {
        match.names = names(line);
        match.totals = {};
        for (auto& row : match.rows) {
            for (std::size_t p = 0; p < kPlayers; ++p) {
                row[p] = score(random);
                match.totals[p] += row[p];
            }
        }
        out << MatchLine(match) << '\n';
    }
    return made;
}

const std::filesystem::path& MillionLinesOfFourNames() {
    static const StatsFolder dir =
        MillionLines("four-names", [](long) { return PlayerNames(kDefaultNames); });
    return dir.path;
}

const std::filesystem::path& MillionLinesOfNewNames() {
    static const StatsFolder dir = MillionLines("new-names", [](long line) {
        PlayerNames names;
        for (std::size_t p = 0; p < kPlayers; ++p) {
            names[p] = "Player" + std::to_string(line * 4 + static_cast<long>(p));
        }
        return names;
    });
    return dir.path;
}

// The process's peak resident size in MB since the last reset.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// Starts the peak resident size anew from what the process holds now.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void ReadFiguresOf(benchmark::State& state, const std::filesystem::path& dir) {
    ResetPeak();
    for (auto _ : state) {
        const StatsReport report = ReadFigures(dir);
        benchmark::DoNotOptimize(report.figures.players.size());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_ReadStatsOfTenThousandMatches(benchmark::State& state) {
    ReadFiguresOf(state, TenThousandMatches());
}
BENCHMARK(BM_ReadStatsOfTenThousandMatches)->Unit(benchmark::kMillisecond);

void BM_ReadStatsOfAMillionLinesOfFourNames(benchmark::State& state) {
    const std::filesystem::path& dir = MillionLinesOfFourNames();
    ReadFiguresOf(state, dir);
}
BENCHMARK(BM_ReadStatsOfAMillionLinesOfFourNames)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadStatsOfAMillionLinesOfNewNames(benchmark::State& state) {
    const std::filesystem::path& dir = MillionLinesOfNewNames();
    ReadFiguresOf(state, dir);
}
BENCHMARK(BM_ReadStatsOfAMillionLinesOfNewNames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace nuboteru
