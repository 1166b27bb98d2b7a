/*
 * Random values pass from a source's Produce into a 64-value buffer that Next and DrawOrder read,
 * while used_ counts every value taken. DrawOrder first names positions from what is left in the
 * buffer, then from fresh values: the base class refills the buffer, and the seeded generator
 * draws straight from xoshiro256** words. State and Restore keep the generator's words together
 * with the buffered values not yet taken, so a restored source continues where the saved one
 * stopped. A scripted source hands out its list until it runs dry, and then Refill throws.
 */
#include "game/random.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace nuboteru {

void RandomSource::Refill() {
    filled_ = Produce(buffer_);
    next_ = 0;
    // An empty Produce means the source has nothing left; the exception carries how many values
    // were taken before that.
    if (filled_ == 0) {
        throw RandomExhausted(used_);
    }
}

void RandomSource::SaveBuffer(RandomState& state) const {
    // Only the slice from next_ to filled_ is saved, so values already handed out are not
    // replayed.
    state.buffered.assign(buffer_.begin() + static_cast<std::ptrdiff_t>(next_),
                          buffer_.begin() + static_cast<std::ptrdiff_t>(filled_));
    state.used = used_;
}

bool RandomSource::LoadBuffer(const RandomState& state) {
    // A value outside [0, 1) would pick a candidate that isn't there.
    if (state.buffered.size() > buffer_.size() ||
        !std::ranges::all_of(state.buffered, [](double r) { return r >= 0.0 && r < 1.0; })) {
        return false;
    }
    // Restored values go to the front of the buffer: 3 saved values give filled_ = 3, and the
    // fourth Next calls Refill.
    std::copy(state.buffered.begin(), state.buffered.end(), buffer_.begin());
    next_ = 0;
    filled_ = state.buffered.size();
    used_ = state.used;
    return true;
}

RandomExhausted::RandomExhausted(std::uint64_t used)
    : std::runtime_error("random values exhausted after " + std::to_string(used) + " values"),
      used_(used) {}

void RandomSource::DrawOrder(std::span<std::uint8_t> order) {
    // Each position up to size is marked as bit 1 << pos in one 64-bit word, so size must stay
    // below 64.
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
    // The values consumed are counted once, after the loop, rather than at each step.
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
    // Advancing the seed at each call gives the four state words different values from one seed.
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

std::optional<RandomState> SeededRandom::State() const {
    RandomState state;
    std::copy(std::begin(generator_.s), std::end(generator_.s), state.generator.begin());
    SaveBuffer(state);
    return state;
}

bool SeededRandom::Restore(const RandomState& state) {
    // xoshiro256** never leaves the state of four zero words, nor reaches it.
    if (std::ranges::all_of(state.generator, [](std::uint64_t word) { return word == 0; }) ||
        !LoadBuffer(state)) {
        return false;
    }
    std::copy(state.generator.begin(), state.generator.end(), std::begin(generator_.s));
    return true;
}

void SeededRandom::DrawOrderRest(OrderDraw& draw) {
    // Local copies: the order's bytes could alias any member, and the
    // compiler would keep the state in memory across every write.
    Xoshiro256 generator = generator_;
    OrderDraw local = draw;
    std::uint64_t drawn = 0;
    // For 54 positions, scale is 54 * 2^-53, so each word's top 53 bits times scale equal
    // ToUnit(word) * 54.
    const double scale = static_cast<double>(local.size()) * 0x1.0p-53;
    while (!local.Done()) {
        local.NameScaled(Xoshiro256::ToUnitTimes(generator.Next(), scale));
        ++drawn;
    }
    generator_ = generator;
    draw = local;
    // Counting the drawn words keeps Used() the same as if each word had come through Next.
    CountTaken(drawn);
}

std::size_t ScriptedRandom::Produce(std::span<double> out) {
    // The count is capped by the values left: with 5 values of which 2 were given, the buffer gets
    // 3; after that Produce returns 0.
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
