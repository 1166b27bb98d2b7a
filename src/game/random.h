// Where every random choice of the game comes from.
//
// A choice among L candidates takes exactly one value r in [0, 1), also when
// L is 1, and picks candidate floor(r * L) + 1. The engine is handed a source,
// so a game is fully determined by its values: the seeded generator in play
// and in the simulator, a scripted list in tests.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace nuboteru {

// Values come in blocks from the source behind, so that taking one is an
// inline read, and a shuffle can look at the values ahead and take exactly
// those it used.
class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // The next value in [0, 1).
    double Next() {
        if (next_ == filled_) {
            Refill();
        }
        ++used_;
        return buffer_[next_++];
    }

    // Candidate 1 to count, chosen by one value.
    int Pick(int count) { return static_cast<int>(Next() * count) + 1; }

    // The values that the next calls of Next() will give, at least one and
    // at most max, without taking them; Take(n) then takes the first n.
    std::span<const double> Peek(std::size_t max) {
        if (next_ == filled_) {
            Refill();
        }
        return {buffer_.data() + next_, std::min(max, filled_ - next_)};
    }
    void Take(std::size_t count) {
        next_ += count;
        used_ += count;
    }

    // How many values have been taken so far.
    std::uint64_t Used() const { return used_; }

  protected:
    // Writes up to out.size() values (at least one) and returns how many;
    // 0 when the source has none left.
    virtual std::size_t Produce(std::span<double> out) = 0;

  private:
    void Refill();

    std::array<double, 64> buffer_{};
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    std::uint64_t used_ = 0;
};

// The project's own generator: xoshiro256**, values with 53 random bits;
// SplitMix64 spreads the seed over its state.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed);

  protected:
    std::size_t Produce(std::span<double> out) override;

  private:
    std::uint64_t state_[4];
};

// Thrown when a source has no value left.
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

    std::size_t Remaining() const { return values_.size() - Used(); }

  protected:
    std::size_t Produce(std::span<double> out) override;

  private:
    std::vector<double> values_;
    std::size_t given_ = 0;  // values handed to the buffer
};

// A seed from the clock, for a game that is not to be replayed.
std::uint64_t ClockSeed();

}  // namespace nuboteru
