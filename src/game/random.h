// Where every random choice of the game comes from.
//
// A choice among L candidates takes exactly one value r in [0, 1), also when
// L is 1, and picks candidate floor(r * L) + 1. The engine is handed a source,
// so a game is fully determined by its values: the seeded generator in play
// and in the simulator, a scripted list in tests.
#pragma once

#include <cstdint>
#include <random>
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

// The project's own generator: a 64-bit Mersenne Twister, values with 53
// random bits.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  protected:
    double Produce() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 engine_;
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
