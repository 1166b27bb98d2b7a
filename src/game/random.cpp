#include "game/random.h"

#include <chrono>
#include <string>

namespace nuboteru {

void RandomSource::Refill() {
    filled_ = Produce(buffer_);
    next_ = 0;
    if (filled_ == 0) {
        throw RandomExhausted(used_);
    }
}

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

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        word = SplitMix64(seed);
    }
}

std::size_t SeededRandom::Produce(std::span<double> out) {
    for (double& value : out) {
        const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        value = static_cast<double>(result >> 11) * 0x1.0p-53;
    }
    return out.size();
}

std::size_t ScriptedRandom::Produce(std::span<double> out) {
    const std::size_t count = std::min(out.size(), values_.size() - given_);
    std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(given_), count, out.begin());
    given_ += count;
    return count;
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace nuboteru
