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
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace nuboteru {

// Where a generator stands, as plain values, so that a game kept across a
// restart draws on exactly where it left off: the generator's words, the
// values it has made but not yet handed out (the next first), and how many
// it has handed out so far.
struct RandomState {
    std::array<std::uint64_t, 4> generator{};
    std::vector<double> buffered;
    std::uint64_t used = 0;
    bool operator==(const RandomState&) const = default;
};

// Values come in blocks from the source behind, so that taking one is an
// inline read.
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

    // An order of the positions 1 to order.size() (fewer than 64) by
    // rejection: each value names position floor(r * size) + 1, and a
    // position joins the order the first time it is named. Takes exactly the
    // values up to the one that names the last new position, as that many
    // calls of Next() would.
    void DrawOrder(std::span<std::uint8_t> order);

    // How many values have been taken so far.
    std::uint64_t Used() const { return used_; }

    // A source that draws exactly the values this one will draw next, on
    // its own: a turn decided on copies of the game, off the game's thread,
    // draws the standard player's values as the real turn will.
    virtual std::unique_ptr<RandomSource> Clone() const = 0;

    // Where the source stands, for a game kept across a restart; nothing
    // for a source that can't be kept (a scripted list is the test's own).
    // A source of the same kind given that state by Restore() draws exactly
    // the values this one draws next, and counts on from the same Used().
    // Restore() refuses (false, nothing changed) a state it can't take: one
    // from another kind of source, or with more buffered values than a
    // buffer holds, or a value outside [0, 1).
    virtual std::optional<RandomState> State() const { return std::nullopt; }
    virtual bool Restore(const RandomState&) { return false; }

  protected:
    // Writes up to out.size() values (at least one) and returns how many;
    // 0 when the source has none left.
    virtual std::size_t Produce(std::span<double> out) = 0;

    // A DrawOrder under way: the positions named so far, as bits.
    class OrderDraw {
      public:
        explicit OrderDraw(std::span<std::uint8_t> order)
            : order_(order.data()), size_(order.size()) {}
        bool Done() const { return found_ == size_; }
        // One value. Late in an order most values name a known position, and
        // no branch predictor can guess which: the position is written
        // whether or not it is new, and only a new one moves the order on.
        void Name(double value) { NameScaled(value * static_cast<double>(size_)); }
        // The same with value * size already worked out.
        void NameScaled(double scaled) {
            const int pos = static_cast<int>(scaled) + 1;
            const std::uint64_t bit = std::uint64_t{1} << pos;  // one shift for test and mark
            const std::size_t fresh = (named_ & bit) == 0 ? 1 : 0;
            order_[found_] = static_cast<std::uint8_t>(pos);
            named_ |= bit;
            found_ += fresh;
        }
        std::size_t size() const { return size_; }

      private:
        std::uint8_t* order_;
        std::size_t size_;
        std::size_t found_ = 0;
        std::uint64_t named_ = 0;
    };
    // Goes on with an order once the values in the buffer are used up; every
    // value drawn counts as taken (CountTaken). This one refills the buffer;
    // a source can draw the values straight from its generator instead.
    virtual void DrawOrderRest(OrderDraw& draw);
    void CountTaken(std::uint64_t count) { used_ += count; }
    // The buffered values not yet taken, the next first, and the count taken.
    void SaveBuffer(RandomState& state) const;
    // Puts them back; false (nothing changed) when they don't fit the buffer.
    bool LoadBuffer(const RandomState& state);

  private:
    void Refill();
    // Names the buffered values to draw until the order is complete or the
    // buffer is empty.
    void NameBuffered(OrderDraw& draw);

    std::array<double, 64> buffer_{};
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    std::uint64_t used_ = 0;
};

// xoshiro256**: one 64-bit word a step.
struct Xoshiro256 {
    std::uint64_t s[4];

    static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = RotateLeft(s[3], 45);
        return result;
    }
    // A value in [0, 1) from the top 53 bits of a word.
    static double ToUnit(std::uint64_t word) { return ToUnitTimes(word, 0x1.0p-53); }
    // ToUnit(word) * count in one multiplication, given scale = count * 2^-53
    // (exact for a count below 2^53). The 53 bits are exact in a double, and
    // scaling by a power of two is exact, so both products are the exact
    // product 53 bits * count rounded once, times 2^-53: the same double.
    static double ToUnitTimes(std::uint64_t word, double scale) {
        return static_cast<double>(word >> 11) * scale;
    }
};

// The project's own generator: xoshiro256**, values with 53 random bits;
// SplitMix64 spreads the seed over its state.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed);
    std::unique_ptr<RandomSource> Clone() const override {
        return std::make_unique<SeededRandom>(*this);
    }
    std::optional<RandomState> State() const override;
    bool Restore(const RandomState& state) override;

  protected:
    std::size_t Produce(std::span<double> out) override;
    // The shuffle's hundreds of values straight from the generator, each
    // named as it is made, without a round through the buffer.
    void DrawOrderRest(OrderDraw& draw) override;

  private:
    Xoshiro256 generator_;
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
    std::unique_ptr<RandomSource> Clone() const override {
        return std::make_unique<ScriptedRandom>(*this);
    }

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
