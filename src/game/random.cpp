#include "game/random.h"

#include <chrono>
#include <string>

namespace nuboteru {

RandomExhausted::RandomExhausted(std::uint64_t used)
    : std::runtime_error("random values exhausted after " + std::to_string(used) + " values"),
      used_(used) {}

namespace {
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    const std::uint64_t high = SplitMix64(seed);
    const std::uint64_t low = SplitMix64(seed);
    state_ = (static_cast<Uint128>(high) << 64) | low;
    NextBits();
}

double ScriptedRandom::Produce() {
    if (next_ >= values_.size()) {
        throw RandomExhausted(values_.size());
    }
    return values_[next_++];
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace nuboteru
