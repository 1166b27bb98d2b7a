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

void RandomSource::DrawOrder(std::span<std::uint8_t> order) {
    if (order.size() >= 64) {
        throw std::invalid_argument("an order of at most 63 positions");
    }
    OrderDraw draw(order);
    // The values already in the buffer come first.
    NameBuffered(draw);
    if (!draw.Done()) {
        DrawOrderRest(draw);
    }
}

void RandomSource::NameBuffered(OrderDraw& draw) {
    const std::size_t first = next_;
    while (next_ < filled_ && !draw.Done()) {
        draw.Name(buffer_[next_++]);
    }
    used_ += next_ - first;
}

void RandomSource::DrawOrderRest(OrderDraw& draw) {
    while (!draw.Done()) {
        Refill();
        NameBuffered(draw);
    }
}

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (std::uint64_t& word : generator_.s) {
        word = SplitMix64(seed);
    }
}

std::size_t SeededRandom::Produce(std::span<double> out) {
    Xoshiro256 generator = generator_;
    for (double& value : out) {
        value = Xoshiro256::ToUnit(generator.Next());
    }
    generator_ = generator;
    return out.size();
}

void SeededRandom::DrawOrderRest(OrderDraw& draw) {
    // Local copies: the order's bytes could alias any member, and the
    // compiler would keep the state in memory across every write.
    Xoshiro256 generator = generator_;
    OrderDraw local = draw;
    std::uint64_t drawn = 0;
    const double scale = static_cast<double>(local.size()) * 0x1.0p-53;
    while (!local.Done()) {
        local.NameScaled(Xoshiro256::ToUnitTimes(generator.Next(), scale));
        ++drawn;
    }
    generator_ = generator;
    draw = local;
    CountTaken(drawn);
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
