/*
 * Pins how NumericValue reads a leading number from text and how RoundToInt turns a double into an
 * int, rounding halves to even and clamping values outside int.
 */
#include "game/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace nuboteru {
namespace {

TEST(NumericValueTest, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    // Leading blanks and one sign are skipped, and reading stops at any other character or a
    // second point. There is no exponent, so "1e3" gives 1, and text with no digit gives 0.
    for (const Case& c :
         {Case{"", 0}, Case{"abc", 0}, Case{"15", 15}, Case{"1.5", 1.5}, Case{"  -12.5abc", -12.5},
          Case{"+7", 7}, Case{"-", 0}, Case{".", 0}, Case{"-.25", -0.25}, Case{"3.4.5", 3.4},
          Case{"0.4", 0.4}, Case{"12点", 12}, Case{"1e3", 1}, Case{"- 5", 0}, Case{"\t4", 4},
          Case{"007", 7}, Case{"-0", 0}}) {
        EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumericValueTest, HugeNumbersDoNotBreakTheIntegerConversion) {
    const std::string nines(400, '9');
    // Four hundred nines overflow int, and the conversion clamps them to INT_MAX or INT_MIN.
    EXPECT_EQ(RoundToInt(NumericValue(nines)), INT_MAX);
    EXPECT_EQ(RoundToInt(NumericValue("-" + nines)), INT_MIN);
    EXPECT_EQ(RoundToInt(NumericValue("99999999999")), INT_MAX);
    EXPECT_EQ(NumericValue("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(NumericValue("-." + std::string(400, '0') + "1"), 0.0);
    // A negative zero reads as positive zero.
    EXPECT_FALSE(std::signbit(NumericValue("-0")));
    EXPECT_FALSE(std::signbit(NumericValue("-0.0")));
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int rounded;
    };
    // 2.5 goes to 2 and -1.5 to -2, while values that are not halves round to the nearest, 15.72
    // to 16.
    for (const Case& c :
         {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0}, Case{-1.5, -2}, Case{-2.5, -2},
          Case{0.4, 0}, Case{0.6, 1}, Case{15.72, 16}, Case{13.55, 14}, Case{1600.0, 1600}}) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    }
}

}  // namespace
}  // namespace nuboteru
