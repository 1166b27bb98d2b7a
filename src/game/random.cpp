#include "game/random.h"

#include <chrono>
#include <string>

namespace nuboteru {

RandomExhausted::RandomExhausted(std::uint64_t used)
    : std::runtime_error("random values exhausted after " + std::to_string(used) + " values"),
      used_(used) {}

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
