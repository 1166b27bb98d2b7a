// What keeping the match costs a step: the game put into the kept file's
// text, and that text written whole (a temporary file, synced, renamed over
// the old one) on the window's thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/engine.h"
#include "store/kept_game.h"

namespace nuboteru {
namespace {

KeptGame AGameUnderWay() {
    SeededRandom random(7);
    Engine engine(random);
    engine.SetAutoplay(true);
    engine.StartMatch();
    for (int i = 0; i < 20; ++i) {
        engine.TurnStep();
    }
    KeptGame game;
    game.state = engine.Keep();
    game.random = *random.State();
    for (Player p = 1; p <= kPlayers; ++p) {
        game.strong[p] = *SeededRandom(p).State();
    }
    return game;
}

void BM_EncodeKeptGame(benchmark::State& state) {
    const KeptGame game = AGameUnderWay();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeKeptGame(game));
    }
}
BENCHMARK(BM_EncodeKeptGame)->Unit(benchmark::kMicrosecond);

void BM_DecodeKeptGame(benchmark::State& state) {
    const std::string text = EncodeKeptGame(AGameUnderWay());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeKeptGame(text));
    }
}
BENCHMARK(BM_DecodeKeptGame)->Unit(benchmark::kMicrosecond);

void BM_WriteKeptGame(benchmark::State& state) {
    std::random_device device;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nuboteru-bench-" + std::to_string(device()));
    std::filesystem::create_directories(dir);
    const std::string text = EncodeKeptGame(AGameUnderWay());
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteKeptGame(dir, text));
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_WriteKeptGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuboteru
