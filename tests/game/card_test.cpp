/*
 * Checks that cards are numbered in blocks of 13 per suit, clubs first and diamonds from 14, so 21
 * = 13 + 8 is the diamonds 8, and that MakeCard inverts SuitOf and NumberOf.
 */
#include "game/card.h"

#include <gtest/gtest.h>

namespace nuboteru {
namespace {

TEST(CardTest, SuitAndNumberFollowTheNumbering) {
    struct Case {
        Card card;
        int suit;
        int number;
    };
    for (const Case& c : {Case{1, kClubs, 1}, Case{13, kClubs, 13}, Case{14, kDiamonds, 1},
                          Case{21, kDiamonds, 8}, Case{34, kHearts, 8}, Case{52, kSpades, 13}}) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(SuitOf(c.card), c.suit);
        EXPECT_EQ(NumberOf(c.card), c.number);
        EXPECT_EQ(MakeCard(c.suit, c.number), c.card);
    }
}

}  // namespace
}  // namespace nuboteru
