// Whole matches on the engine, as the simulator plays them: with the table
// events that a window would play recorded, and with them switched off.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "ai/strong_player.h"
#include "app/simulator.h"
#include "short_run.h"

namespace nuboteru {
namespace {

void PlayMatches(benchmark::State& state, bool recordEvents) {
    SeededRandom random(20261212);
    Engine engine(random);
    SimulationOptions options;
    options.matches = FullOrShort(100, 5);
    options.quiet = true;
    options.recordEvents = recordEvents;
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::uint64_t games = 0;
    for (auto _ : state) {
        games += RunSimulation(engine, random, options, sink).games;
    }
    std::fclose(sink);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}

void BM_MatchesWithoutEvents(benchmark::State& state) {
    PlayMatches(state, false);
}
void BM_MatchesWithEvents(benchmark::State& state) {
    PlayMatches(state, true);
}

BENCHMARK(BM_MatchesWithoutEvents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchesWithEvents)->Unit(benchmark::kMillisecond);

// One rating of a hand of seven cards.
void BM_EvaluateHand(benchmark::State& state) {
    SeededRandom random(1);
    Table table;
    table.ShuffleDeck(random);
    table.DealCards();
    table.DrawFromStock(2);
    table.DrawFromStock(2);
    const RatingTable ratings{Settings{}};
    CardEval eval;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateHand(table, ratings, 2, random, eval));
    }
}
BENCHMARK(BM_EvaluateHand);

void BM_ShuffleDeck(benchmark::State& state) {
    SeededRandom random(1);
    Table table;
    for (auto _ : state) {
        table.ShuffleDeck(random);
        benchmark::DoNotOptimize(table.deck.current.data());
    }
}
BENCHMARK(BM_ShuffleDeck);

// The strong player in seat 1 on a fixed number of deals a decision: whole
// matches, timed per decision that looked ahead.
void BM_StrongPlayerDecision(benchmark::State& state) {
    SeededRandom random(20261213);
    Engine engine(random);
    StrongPlayer strong(1,
                        SearchBudget{.deals = FullOrShort(static_cast<int>(state.range(0)), 20)});
    engine.SetStrategy(1, &strong);
    SimulationOptions options;
    options.quiet = true;
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        RunSimulation(engine, random, options, sink);
    }
    std::fclose(sink);
    const DecisionTimes& times = strong.times();
    state.counters["decisions"] = static_cast<double>(times.decisions());
    state.counters["cpu ms mean"] = times.MeanMs();
    state.counters["cpu ms p99"] = times.PercentileMs(0.99);
    state.counters["cpu ms p99.9"] = times.PercentileMs(0.999);
}
BENCHMARK(BM_StrongPlayerDecision)
    ->Arg(100)
    ->Arg(SearchBudget::kDefaultDeals)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuboteru

BENCHMARK_MAIN();
