// The statistics file of 10,000 matches, as 成績 opens it: read, checked
// and parsed, then worked out into the figures of every name and the chart.
// (The whole dialog, shown and painted: `nuboteru-dialog-demo stats --time`.)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/simulator.h"
#include "store/stats_dialog.h"

namespace nuboteru {
namespace {

// A folder holding the statistics of 10,000 simulated matches, made once
// and removed when the program ends.
struct StatsFolder {
    std::filesystem::path path;
    ~StatsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& TenThousandMatches() {
    static const StatsFolder dir{[] {
        std::random_device device;
        const std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("nuboteru-bench-" + std::to_string(device()));
        std::filesystem::create_directories(made);
        SeededRandom random(1);
        Engine engine(random);
        std::vector<MatchStats> stats;
        SimulationOptions options;
        options.matches = 10'000;
        options.quiet = true;
        options.onMatchEnd = [&stats](MatchStats match) { stats.push_back(std::move(match)); };
        std::FILE* sink = std::fopen("/dev/null", "w");
        RunSimulation(engine, random, options, sink);
        std::fclose(sink);
        AppendMatches(made, stats);
        return made;
    }()};
    return dir.path;
}

void BM_ReadStatsOfTenThousandMatches(benchmark::State& state) {
    const std::filesystem::path& dir = TenThousandMatches();
    for (auto _ : state) {
        const StatsFile file = ReadStats(dir);
        benchmark::DoNotOptimize(WorkOutFigures(file.matches).players.size());
    }
}
BENCHMARK(BM_ReadStatsOfTenThousandMatches)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuboteru
