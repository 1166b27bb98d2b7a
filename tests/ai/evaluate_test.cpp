/*
 * Checks EvaluateHand, which rates each card of one player's hand into a CardEval and returns the
 * position of the card it picks, or 0 when it picks none. TableWith builds the table from that
 * hand, the card in force, the chain and the other players' card counts, Points builds the scoring
 * Settings, and Ratings reads the CardEval back as a plain list. Every call gets a ScriptedRandom,
 * so the value that breaks ties between equal cards is fixed. The tests check the pick, every
 * rating, and how many random values each evaluation took.
 */
#include "ai/evaluate.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/cards.h"

namespace nuboteru {
namespace {

using test::C;

// A table where player p holds the given cards, the others hold otherCounts.
Table TableWith(Player p, const std::vector<Card>& cards, Card field, int chain = 0,
                std::array<int, 5> otherCounts = {0, 5, 5, 5, 5}) {
    Table table;
    table.fieldCard = field;
    table.chain = chain;
    // Every other hand gets copies of the same filler card, so in those hands the cases differ
    // only by size.
    Card filler = 1;
    // otherCounts is indexed by player from 1, and the slots of 0 and of p are never read, so {0,
    // 5, 5, 1, 5} puts player 3 on one card.
    for (Player other = 1; other <= kPlayers; ++other) {
        if (other == p) {
            continue;
        }
        for (int i = 0; i < otherCounts[other]; ++i) {
            table.hand(other).Append(filler);
        }
    }
    // The cards are appended in the order given, so cards[k-1] sits at position k, which is the
    // position CardEval and EvaluateHand use.
    for (Card c : cards) {
        table.hand(p).Append(c);
    }
    return table;
}

enum class Face { kAsNumbers, kTenEach };

Settings Points(int ace, Face face, int joker) {
    Settings settings;
    settings.acePoints = ace;
    // The three face values are set as a whole: either ten each, or 11, 12 and 13.
    settings.facePoints =
        face == Face::kTenEach ? std::array<int, 3>{10, 10, 10} : std::array<int, 3>{11, 12, 13};
    settings.jokerPoints = joker;
    return settings;
}

std::vector<int> Ratings(const CardEval& eval) {
    std::vector<int> ratings;
    // CardEval positions run from 1 to count().
    for (int pos = 1; pos <= eval.count(); ++pos) {
        ratings.push_back(eval.at(pos));
    }
    return ratings;
}

struct RatingCase {
    const char* what;
    std::vector<Card> hand;
    Card field;
    int chain;
    Settings settings;
    std::array<int, 5> otherCounts;
    // The expected ratings are ten times the card's value, plus 1 for a match by number or 2 for a
    // match by suit. A number match counts the face number and a suit match counts the points, so
    // the heart king on the heart 7 gives 102, while the spade king on the heart king gives 131.
    // An 8 gives 210 and an unplayable card gives 0.
    std::vector<int> ratings;
    int chosen;  // with the random value 0, the first of the highest tier
};

TEST(EvaluateHandTest, RatesEveryCardAndChoosesTheFirstOfTheHighestTier) {
    const Settings usual = Points(11, Face::kTenEach, 15);
    const std::array<int, 5> nobodyOnOne = {0, 5, 5, 5, 5};
    const std::array<int, 5> player3OnOne = {0, 5, 5, 1, 5};
    const std::vector<RatingCase> cases = {
        {"8 beats everything",
         {C(kSpades, 7), C(kHearts, 13), C(kClubs, 2), C(kDiamonds, 8), kJoker},
         C(kHearts, 7),
         0,
         usual,
         nobodyOnOne,
         {71, 102, 0, 210, 150},
         4},
        {"suit by points, number by face",
         {C(kSpades, 7), C(kHearts, 13), C(kClubs, 2), C(kHearts, 3), C(kClubs, 9)},
         C(kHearts, 7),
         0,
         usual,
         nobodyOnOne,
         {71, 102, 0, 32, 0},
         2},
        {"K by number outranks a face card by suit at ten points",
         {C(kHearts, 12), C(kSpades, 13)},
         C(kHearts, 13),
         0,
         usual,
         nobodyOnOne,
         {102, 131},
         2},
        {"8 and joker in a hand of two are never playable",
         {C(kHearts, 8), kJoker},
         C(kHearts, 7),
         0,
         usual,
         nobodyOnOne,
         {0, 0},
         0},
        {"joker in a hand of three ranks 200 below the 8",
         {kJoker, C(kClubs, 8), C(kSpades, 5)},
         C(kHearts, 7),
         0,
         usual,
         nobodyOnOne,
         {200, 210, 0},
         2},
        {"joker first when someone holds one card",
         {kJoker, C(kClubs, 8), C(kSpades, 5)},
         C(kHearts, 7),
         0,
         usual,
         player3OnOne,
         {200, 210, 0},
         1},
        {"during a chain the highest chain card",
         {C(kHearts, 2), C(kClubs, 1), C(kHearts, 9)},
         C(kHearts, 1),
         2,
         usual,
         nobodyOnOne,
         {22, 11, 92},
         1},
        {"during a chain the joker waits, also when someone holds one card",
         {kJoker, C(kHearts, 2), C(kSpades, 5)},
         C(kHearts, 1),
         1,
         usual,
         player3OnOne,
         {200, 22, 0},
         2},
        {"someone on one card changes nothing without the joker",
         {C(kHearts, 9), C(kClubs, 8), C(kSpades, 5)},
         C(kHearts, 7),
         0,
         usual,
         player3OnOne,
         {92, 210, 0},
         2},
        {"a chain with no chain card draws",
         {C(kHearts, 9), C(kDiamonds, 8), C(kHearts, 13)},
         C(kHearts, 1),
         2,
         usual,
         nobodyOnOne,
         {92, 210, 102},
         0},
        {"same card as the one in force counts by suit",
         {C(kSpades, 12)},
         C(kSpades, 12),
         0,
         usual,
         nobodyOnOne,
         {102},
         1},
        {"ace by suit counts its points",
         {C(kClubs, 1), C(kSpades, 4)},
         C(kClubs, 5),
         0,
         Points(15, Face::kTenEach, 15),
         nobodyOnOne,
         {152, 0},
         1},
        {"face cards as 11, 12, 13",
         {C(kClubs, 11), C(kClubs, 13)},
         C(kClubs, 5),
         0,
         Points(11, Face::kAsNumbers, 15),
         nobodyOnOne,
         {112, 132},
         2},
        {"a joker of a thousand points goes before the 8",
         {kJoker, C(kClubs, 8), C(kSpades, 5), C(kDiamonds, 6)},
         C(kHearts, 7),
         0,
         Points(11, Face::kTenEach, 1000),
         nobodyOnOne,
         {10000, 210, 0, 0},
         1},
        {"negative joker points never play",
         {kJoker, C(kClubs, 4), C(kSpades, 5), C(kDiamonds, 6)},
         C(kHearts, 7),
         0,
         Points(11, Face::kTenEach, -3),
         player3OnOne,
         {-30, 0, 0, 0},
         0},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Table table = TableWith(1, c.hand, c.field, c.chain, c.otherCounts);
        ScriptedRandom random({0.0});
        CardEval eval;
        // Player 1 is evaluated in every case.
        EXPECT_EQ(EvaluateHand(table, c.settings, 1, random, eval), c.chosen);
        EXPECT_EQ(Ratings(eval), c.ratings);
        // A random value is taken only when a card is chosen; a draw (chosen 0) takes none.
        EXPECT_EQ(random.Used(), c.chosen == 0 ? 0u : 1u);
    }
}

TEST(EvaluateHandTest, EqualTiersArePickedByOneValue) {
    struct Case {
        const char* what;
        std::vector<Card> hand;
        Card field;
        int chain;
        int jokerPoints;
        std::vector<int> candidates;  // positions, in order
    };
    const std::vector<Case> cases = {
        {"two of the same tier",
         {C(kClubs, 5), C(kSpades, 7), C(kDiamonds, 5)},
         C(kHearts, 5),
         0,
         15,
         {1, 3}},
        {"one of the top tier is always returned",
         {C(kHearts, 9), C(kHearts, 4)},
         C(kHearts, 3),
         0,
         15,
         {1}},
        {"joker shares the tier of a chain card",
         {kJoker, C(kClubs, 3), C(kSpades, 9), C(kDiamonds, 10)},
         C(kClubs, 6),
         1,
         3,
         {1, 2}},
        {"three of one tier",
         {C(kDiamonds, 4), C(kHearts, 4), C(kClubs, 4), C(kSpades, 4)},
         C(kSpades, 4),
         0,
         15,
         {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int count = static_cast<int>(c.candidates.size());
        for (int i = 0; i < count; ++i) {
            Settings settings = Points(11, Face::kTenEach, c.jokerPoints);
            // Player 2 is evaluated here, so the default otherCounts leaves players 1, 3 and 4
            // with five cards each.
            const Table table = TableWith(2, c.hand, c.field, c.chain);
            // The middle of candidate i's share of [0, 1).
            ScriptedRandom random({(i + 0.5) / count});
            CardEval eval;
            EXPECT_EQ(EvaluateHand(table, settings, 2, random, eval), c.candidates[i]);
        }
    }
}

TEST(EvaluateHandTest, CardEvalDescribesTheHandEvaluatedLast) {
    // Player 1's three cards fill the CardEval first.
    Table table = TableWith(1, {C(kHearts, 5), C(kHearts, 6), C(kHearts, 9)}, C(kHearts, 1));
    // Player 2's hand becomes a single club 2, which matches the heart ace neither by suit nor by
    // number.
    table.hand(2).Clear();
    table.hand(2).Append(C(kClubs, 2));
    // Two values, so the second call still has one even if the first call takes one.
    ScriptedRandom random({0.0, 0.0});
    CardEval eval;
    EvaluateHand(table, Settings{}, 1, random, eval);
    EXPECT_EQ(eval.count(), 3);
    EXPECT_EQ(EvaluateHand(table, Settings{}, 2, random, eval), 0);
    EXPECT_EQ(eval.count(), 1);
    EXPECT_FALSE(eval.Playable(1));
    // Position 2 lies past the one card now rated, so nothing from player 1's earlier evaluation
    // is left.
    EXPECT_FALSE(eval.Playable(2));
}

}  // namespace
}  // namespace nuboteru
