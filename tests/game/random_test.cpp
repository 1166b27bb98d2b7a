/*
 * Tests the random sources. ScriptedRandom replays a given list and throws RandomExhausted when it
 * runs out, and SeededRandom repeats per seed. Pick maps a value in [0, 1) onto 1 to count, and
 * DrawOrder fills a permutation by the rejection that OrderOneByOne spells out. Used counts every
 * value taken, and a seeded source's state can be taken and restored, with malformed states
 * refused.
 */
#include "game/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace nuboteru {
namespace {

TEST(RandomTest, PickTakesFloorOfValueTimesCountPlusOne) {
    struct Case {
        double value;
        int count;
        int picked;
    };
    for (const Case& c :
         {Case{0.0, 1, 1}, Case{0.999, 1, 1}, Case{0.0, 53, 1}, Case{0.99999, 53, 53},
          Case{0.5, 2, 2}, Case{0.4999, 2, 1}, Case{1.0 / 3.0, 3, 2}, Case{12.0 / 13.0, 13, 13}}) {
        ScriptedRandom random({c.value});
        EXPECT_EQ(random.Pick(c.count), c.picked) << c.value << " of " << c.count;
        EXPECT_EQ(random.Used(), 1u);
    }
}

TEST(RandomTest, ScriptedSourceReplaysInOrderAndReportsExhaustion) {
    ScriptedRandom random({0.25, 0.75});
    EXPECT_EQ(random.Next(), 0.25);
    EXPECT_EQ(random.Next(), 0.75);
    // After both listed values are taken nothing remains; the third Next throws, reporting 2 used.
    EXPECT_EQ(random.Remaining(), 0u);
    try {
        random.Next();
        FAIL() << "a third value was produced";
    } catch (const RandomExhausted& e) {
        EXPECT_EQ(e.used(), 2u);
        EXPECT_STREQ(e.what(), "random values exhausted after 2 values");
    }
}

TEST(RandomTest, SeededSourceIsReproducibleAndInRange) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    bool differs = false;
    // Every value must lie in [0, 1) and match the same-seeded twin; one differing value from seed
    // 43 is enough.
    for (int i = 0; i < 10000; ++i) {
        const double value = a.Next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        EXPECT_EQ(value, b.Next());
        differs = differs || value != c.Next();
    }
    EXPECT_TRUE(differs);
}

// The order by rejection, worked out one Next() at a time.
std::vector<int> OrderOneByOne(RandomSource& random, int size) {
    std::vector<int> order;
    // Positions run from 1 to size, so the flags take size + 1 slots and slot 0 stays unused.
    std::vector<bool> named(size + 1);
    while (static_cast<int>(order.size()) < size) {
        // A position already named is drawn again, and each such draw still counts as used, so the
        // number of values taken depends on the repeats.
        const int pos = random.Pick(size);
        if (!named[pos]) {
            named[pos] = true;
            order.push_back(pos);
        }
    }
    return order;
}

TEST(RandomTest, SeededOrderTakesTheValuesThatNextWouldGive) {
    // Values already in the buffer come first, then the generator's own;
    // the counts taken before cross the buffer's end of 64 values.
    for (const std::uint64_t seed : {1u, 7u, 20261212u}) {
        for (const int before : {0, 1, 40, 63, 64, 65, 500}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << before << " before");
            SeededRandom fast(seed);
            SeededRandom slow(seed);
            for (int i = 0; i < before; ++i) {
                ASSERT_EQ(fast.Next(), slow.Next());
            }
            // The four sizes are drawn one after another, so each later order starts wherever the
            // earlier ones left the buffer.
            for (const int size : {53, 5, 1, 63}) {
                std::vector<std::uint8_t> order(size);
                fast.DrawOrder(order);
                // DrawOrder must name the same positions and take exactly as many values as
                // picking one by one.
                EXPECT_EQ(std::vector<int>(order.begin(), order.end()), OrderOneByOne(slow, size));
                EXPECT_EQ(fast.Used(), slow.Used());
            }
            // The next hundred values show the fast path left the generator where Next alone would
            // have.
            for (int i = 0; i < 100; ++i) {
                ASSERT_EQ(fast.Next(), slow.Next()) << "value " << i << " after the orders";
            }
        }
    }
}

TEST(RandomTest, ScriptedOrderNamesEachPositionOnceAndReportsExhaustion) {
    // With 3 positions, 0.5 names 2, 0.0 names 1, 0.6 is skipped, and 0.9 names 3, so four values
    // give {2, 1, 3}.
    ScriptedRandom random({0.5, 0.0, 0.6, 0.9, 0.25, 0.7});
    std::array<std::uint8_t, 3> order{};
    random.DrawOrder(order);
    EXPECT_EQ(order, (std::array<std::uint8_t, 3>{2, 1, 3}));
    EXPECT_EQ(random.Used(), 4u);  // 0.6 named 2 again
    try {
        // The second order gets 0.25 for 1 and 0.7 for 3, then needs a seventh value and throws
        // with 6 used.
        random.DrawOrder(order);
        FAIL() << "an order was completed from two values";
    } catch (const RandomExhausted& e) {
        EXPECT_EQ(e.used(), 6u);
    }
}

TEST(RandomTest, ARestoredGeneratorDrawsOnAsTheOneItWasTakenFrom) {
    // Taken at every place of the buffer: fresh, part used, used up, and
    // after an order that drew past the buffer straight from the generator.
    struct Case {
        int valuesBefore;
        bool orderBefore;
    };
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{63, false}, Case{64, false},
                          Case{65, false}, Case{3, true}, Case{100, true}}) {
        SeededRandom original(2026);
        for (int i = 0; i < c.valuesBefore; ++i) {
            original.Next();
        }
        std::array<std::uint8_t, 53> order{};
        if (c.orderBefore) {
            original.DrawOrder(order);
        }
        SeededRandom restored(1);
        // A generator made from another seed must accept the state and take over its used count.
        ASSERT_TRUE(restored.Restore(*original.State()));
        EXPECT_EQ(restored.Used(), original.Used());
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(restored.Next(), original.Next()) << c.valuesBefore << ", value " << i;
        }
        std::array<std::uint8_t, 53> again{};
        original.DrawOrder(order);
        restored.DrawOrder(again);
        // The restored copy matches the original through DrawOrder as well as Next.
        EXPECT_EQ(again, order);
        EXPECT_EQ(restored.Used(), original.Used());
    }
}

TEST(RandomTest, AStateThatCantBeTakenChangesNothing) {
    // Each bad state alters one part of a good one: a default generator, 65 buffered values, a
    // buffered 1.0 outside [0, 1), or a NaN.
    const RandomState good = *SeededRandom(5).State();
    RandomState zero = good;
    zero.generator = {};
    RandomState tooMany = good;
    tooMany.buffered.assign(65, 0.5);
    RandomState one = good;
    one.buffered = {0.25, 1.0};
    RandomState notANumber = good;
    notANumber.buffered = {std::numeric_limits<double>::quiet_NaN()};
    for (const RandomState& bad : {zero, tooMany, one, notANumber}) {
        SeededRandom random(9);
        random.Next();
        const RandomState before = *random.State();
        // A refused restore returns false and leaves the state exactly as it was.
        EXPECT_FALSE(random.Restore(bad));
        EXPECT_EQ(*random.State(), before);
    }
    // A scripted list is the test's own: it neither gives nor takes a state.
    ScriptedRandom scripted({0.5});
    EXPECT_FALSE(scripted.State());
    EXPECT_FALSE(scripted.Restore(good));
}

}  // namespace
}  // namespace nuboteru
