// The end of a match: one line added to a statistics file of 3 KB and of
// 30 MB. The line goes in place, so both cost the same; a file rewritten
// whole would cost in proportion to its size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "short_run.h"
#include "store/stats.h"

namespace nuboteru {
namespace {

void BM_AppendAMatch(benchmark::State& state) {
    std::random_device device;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nuboteru-bench-" + std::to_string(device()));
    std::filesystem::create_directories(dir);
    const MatchStats match = StoppedMatch(LocalDateTimeNow(), kDefaultNames);
    const std::string line = MatchLine(match) + "\n";
    {
        std::ofstream out(dir / kStatsFile, std::ios::binary);
        const std::int64_t fileSize = FullOrShort(state.range(0), std::int64_t{3 * 1024});
        for (std::int64_t size = 0; size < fileSize; size += line.size()) {
            out << line;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(AppendMatches(dir, {match}));
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_AppendAMatch)->Arg(3 * 1024)->Arg(30 * 1024 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuboteru
