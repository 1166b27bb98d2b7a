// The simulator's match: the same loop as RunSimulation, and each match
// counted in the statistics as the window's match counts it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "match/match.h"
#include "support/temp_dir.h"

namespace nuboteru {
namespace {

using test::TempDir;

struct SimulatedRun {
    std::string report;
    SimulationTotals totals;
};

SimulatedRun Simulate(Match& match, SimulationOptions options) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    SimulatedRun run;
    try {
        run.totals = match.Simulate(std::move(options), out);
    } catch (...) {
        std::fclose(out);
        std::free(buffer);
        throw;
    }
    std::fclose(out);
    run.report.assign(buffer, size);
    std::free(buffer);
    return run;
}

// Seats 1 and 3 strong: the line says each computer's strength by seat,
// and the scores and winner are those the report shows.
TEST(MatchSimulateTest, EachMatchIsCountedWithItsSeatsStrength) {
    TempDir dir;
    SeededRandom random(5);
    Match match(random, dir.path(), Match::SeedsFrom(5), LocalDateTimeNow,
                SearchBudget{.deals = 2});
    match.SetStrongSeats({false, true, false, true, false});
    match.SetStatsFile(dir.path() / "runs.txt");
    SimulationOptions options;
    options.matches = 2;
    const SimulatedRun run = Simulate(match, options);

    const StatsFile stats = ReadStats(dir.path(), "runs.txt");
    ASSERT_FALSE(stats.error);
    ASSERT_EQ(stats.matches.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kStatsFile));
    std::size_t at = 0;
    for (const MatchStats& counted : stats.matches) {
        EXPECT_EQ(counted.end, MatchEnd::kFinished);
        EXPECT_EQ(counted.strength, (std::array<std::string, 3>{"standard", "strong", "standard"}));
        at = run.report.find("total", at);
        ASSERT_NE(at, std::string::npos);
        std::string line = "total";
        for (long long total : counted.totals) {
            line += ' ' + std::to_string(total);
        }
        line += " winner " + std::to_string(counted.winner);
        EXPECT_EQ(run.report.substr(at, line.size()), line);
        ++at;
    }
}

// No statistics file asked for: nothing is written anywhere. A line that
// can't be added stops the run after that match.
TEST(MatchSimulateTest, AMatchThatCannotBeCountedStopsTheRun) {
    TempDir dir;
    SeededRandom random(1);
    Match quiet(random, dir.path(), Match::SeedsFrom(1));
    quiet.SetStatsFile(std::nullopt);
    SimulationOptions options;
    options.matches = 2;
    EXPECT_EQ(Simulate(quiet, options).totals.matches, 2u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    std::filesystem::create_directory(dir.path() / "runs.txt");
    SeededRandom again(1);
    Match blocked(again, dir.path(), Match::SeedsFrom(1));
    blocked.SetStatsFile(dir.path() / "runs.txt");
    try {
        Simulate(blocked, options);
        ADD_FAILURE() << "the run went on without its statistics";
    } catch (const MatchNotCounted& e) {
        EXPECT_NE(e.error.file.find("runs.txt"), std::string::npos) << e.error.file;
    }
}

}  // namespace
}  // namespace nuboteru
