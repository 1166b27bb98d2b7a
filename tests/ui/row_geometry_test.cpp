// The row's geometry that the click in the human's row and the painting of
// the rows share.
#include "ui/table/row_geometry.h"

#include <gtest/gtest.h>

namespace nuboteru {
namespace {

TEST(CardStepTest, LongHandsAreCompressedWithRounding) {
    struct Case {
        int count;
        int step;
    };
    for (const Case& c : {Case{1, 16}, Case{5, 16}, Case{25, 16}, Case{26, 16}, Case{27, 15},
                          Case{30, 14}, Case{40, 10}, Case{49, 8}}) {
        EXPECT_EQ(CardStep(c.count), c.step) << c.count << " cards";
    }
}

TEST(CardStepTest, TheLastCardOfALongHandEndsAtTheRowsEnd) {
    for (int count = 27; count <= 49; ++count) {
        const int right = CardLeft(count, CardStep(count)) + kCardWidth;
        EXPECT_LE(right, kRowWidth + count / 2) << count << " cards";
        EXPECT_GE(right, kRowWidth - count / 2) << count << " cards";
    }
}

}  // namespace
}  // namespace nuboteru
