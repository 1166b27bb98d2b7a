// Where every random choice of the game comes from.
//
// A choice among L candidates takes exactly one value r in [0, 1), also when
// L is 1, and picks candidate floor(r * L) + 1. The engine is handed a source,
// so a game is fully determined by its values: the seeded generator in play
// and in the simulator, a scripted list in tests.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace nuboteru {

class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // The next value in [0, 1).
    double Next() {
        ++used_;
        return Produce();
    }

    // Candidate 1 to count, chosen by one value.
    int Pick(int count) { return static_cast<int>(Next() * count) + 1; }

    // How many values have been taken so far.
    std::uint64_t Used() const { return used_; }

  protected:
    virtual double Produce() = 0;

  private:
    std::uint64_t used_ = 0;
};

// The project's own generator: PCG with 128 bits of state and 64-bit output
// (XSL RR), values with 53 random bits. Small and fast, without the refill
// pauses of a Mersenne Twister; SplitMix64 spreads the seed over the state.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed);

  protected:
    double Produce() override { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

  private:
    __extension__ using Uint128 = unsigned __int128;

    std::uint64_t NextBits() {
        state_ = state_ * kMultiplier + kIncrement;
        const auto folded =
            static_cast<std::uint64_t>(state_ >> 64) ^ static_cast<std::uint64_t>(state_);
        const auto rotation = static_cast<unsigned>(state_ >> 122);
        return (folded >> rotation) | (folded << ((64 - rotation) & 63));
    }

    static constexpr Uint128 kMultiplier =
        (static_cast<Uint128>(2549297995355413924ULL) << 64) + 4865540595714422341ULL;
    static constexpr Uint128 kIncrement =
        (static_cast<Uint128>(6364136223846793005ULL) << 64) + 1442695040888963407ULL;
    Uint128 state_ = 0;
};

// Thrown by ScriptedRandom when its list has been used up.
class RandomExhausted : public std::runtime_error {
  public:
    explicit RandomExhausted(std::uint64_t used);
    std::uint64_t used() const { return used_; }

  private:
    std::uint64_t used_;
};

// Replays a given list of values, in order.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

    std::size_t Remaining() const { return values_.size() - next_; }

  protected:
    double Produce() override;

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

// A seed from the clock, for a game that is not to be replayed.
std::uint64_t ClockSeed();

}  // namespace nuboteru
