#include "game/random.h"

#include <gtest/gtest.h>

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
    for (int i = 0; i < 10000; ++i) {
        const double value = a.Next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        EXPECT_EQ(value, b.Next());
        differs = differs || value != c.Next();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace nuboteru
