/*
 * Checks AdviseDeclaration and ChooseDrawTarget against tables of cases fed by scripted random
 * values. ScriptedRandom hands out the listed values in order. Each case also checks how many of
 * them were consumed, so a change that draws an extra value or skips one fails even when the
 * answer still matches.
 */
#include "ai/advice.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/cards.h"

namespace nuboteru {
namespace {

using test::C;
using test::HandOf;

TEST(AdviseDeclarationTest, DeclaresTheSuitHeldMostAndTheNumberHeldOnce) {
    struct Case {
        const char* what;
        std::vector<Card> hand;
        Declaring declaring;
        std::vector<double> values;
        Card declared;
    };
    // Each case lists exactly the values the advice draws: one for a plain declaration, and two
    // when a joker's number must also be chosen at random.
    const std::vector<Case> cases = {
        {"8 of hearts",
         {C(kHearts, 13), C(kHearts, 2), C(kClubs, 5)},
         Declaring::kEight,
         {0.9},
         34},
        {"tie, first suit", {C(kSpades, 4), C(kDiamonds, 9)}, Declaring::kEight, {0.4}, 21},
        {"tie, second suit", {C(kSpades, 4), C(kDiamonds, 9)}, Declaring::kEight, {0.5}, 47},
        {"joker: spades and the 9",
         {C(kSpades, 12), C(kHearts, 12), C(kSpades, 5), C(kDiamonds, 9)},
         Declaring::kJokerPlayed,
         {0.0},
         48},
        {"joker: no number once, random number",
         {C(kSpades, 4), C(kHearts, 4)},
         Declaring::kJokerPlayed,
         {0.0, 12.5 / 13},
         C(kHearts, 13)},
        {"joker: random number A",
         {C(kSpades, 4), C(kHearts, 4)},
         Declaring::kJokerPlayed,
         {0.99, 0.0},
         C(kSpades, 1)},
        {"the joker counts in neither table", {kJoker, C(kClubs, 3)}, Declaring::kEight, {0.7}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom random(c.values);
        // Every case gives the expected card, so the test also fixes the card encoding the advice
        // returns.
        EXPECT_EQ(AdviseDeclaration(HandOf(c.hand), c.declaring, random), c.declared);
        EXPECT_EQ(random.Remaining(), 0u) << "every value is used, no more";
    }
}

TEST(ChooseDrawTargetTest, PicksAmongTheOpponentsWithFewestCards) {
    struct Case {
        const char* what;
        Player joker;
        std::array<int, 5> counts;
        double value;
        Player target;
    };
    // counts is indexed by player, and slot 0 is unused. With 0.49 and 0.5, a tie between players
    // 1 and 4 switches from the first to the second.
    const std::vector<Case> cases = {
        {"players 1 and 4 tie, first", 2, {0, 3, 1, 5, 3}, 0.49, 1},
        {"players 1 and 4 tie, second", 2, {0, 3, 1, 5, 3}, 0.5, 4},
        {"the one with one card", 1, {0, 2, 7, 1, 12}, 0.9, 3},
        {"twelve is still tallied", 1, {0, 2, 13, 20, 12}, 0.0, 4},
        {"nobody on 1 to 12: the fewest of all", 3, {0, 14, 13, 3, 13}, 0.0, 2},
        {"nobody on 1 to 12: tie in player order", 3, {0, 14, 13, 3, 13}, 0.6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table table;
        for (Player p = 1; p <= kPlayers; ++p) {
            // Each hand is filled with the same card up to its count, because the cases vary only
            // the number of cards.
            for (int i = 0; i < c.counts[p]; ++i) {
                table.hand(p).Append(1);
            }
        }
        ScriptedRandom random({c.value});
        EXPECT_EQ(ChooseDrawTarget(table, c.joker, random), c.target);
        // Exactly one value is drawn, even when a single opponent has the fewest cards.
        EXPECT_EQ(random.Used(), 1u);
    }
}

}  // namespace
}  // namespace nuboteru
