/*
 * Tests the table's deck handling: a shuffle driven by scripted values, dealing from a fixed
 * arrangement, drawing until the stock runs out, and taking cards out of a hand. TableFrom builds
 * a table whose deck holds a chosen order in both its current and its arranged form and is marked
 * shuffled, so DealCards can deal it directly. ValueForPosition turns a wanted draw position into
 * the value fed to ScriptedRandom. The tests then read the results through deck.current,
 * deck.arrangement, deckPos, fieldCard, StockLeft and hand(p).
 */
#include "game/table.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace nuboteru {
namespace {

// The scripted value that makes a shuffle draw position pos (1 to 53).
double ValueForPosition(int pos) {
    // This is the midpoint of the pos-th of kCardCount equal slices of [0, 1), clear of both slice
    // edges: pos 1 gives 0.5 / 53 and pos 53 gives 52.5 / 53.
    return (pos - 1 + 0.5) / kCardCount;
}

// A table dealt from a given arrangement: cards[i] lies at position i + 1.
// Positions not given hold the remaining cards in increasing order.
Table TableFrom(std::vector<Card> cards) {
    // The vector is indexed by card value from 1 to kCardCount, so slot 0 goes unused; duplicates
    // in the given cards are not checked.
    std::vector<bool> used(kCardCount + 1);
    for (Card c : cards) {
        used[c] = true;
    }
    // The cards left over are appended in increasing order, so TableFrom(Identity()) and a short
    // prefix both yield a full 53-card order.
    for (Card c = 1; c <= kCardCount; ++c) {
        if (!used[c]) {
            cards.push_back(c);
        }
    }
    Table table;
    for (int pos = 1; pos <= kCardCount; ++pos) {
        // Positions are 1-based while the vector is 0-based. Both copies get the same order, which
        // lets the restore test compare a replayed deal with the first one.
        table.deck.current[pos] = table.deck.arrangement[pos] = cards[pos - 1];
    }
    table.deck.shuffled = true;
    return table;
}

std::vector<Card> Identity() {
    std::vector<Card> cards(kCardCount);
    // Card c lies at position c, so the deal tests can predict each hand from the card numbers
    // alone.
    std::iota(cards.begin(), cards.end(), 1);
    return cards;
}

TEST(ShuffleTest, EachCardGoesToTheFirstFreePositionDrawn) {
    // Card 1 to position 53, card 2 draws 53 (taken) then 1, the others
    // their own number.
    std::vector<double> values = {ValueForPosition(53), ValueForPosition(53), ValueForPosition(1)};
    // Cards 3 to 53 draw positions 2 to 52, all still free. That makes 54 values in all for 53
    // cards, because card 2 needs a second draw after hitting the taken position 53.
    for (int card = 3; card <= kCardCount; ++card) {
        values.push_back(ValueForPosition(card - 1));
    }
    ScriptedRandom random(values);
    Table table;
    table.ShuffleDeck(random);
    // Zero remaining values shows the retry consumed a value of its own, rather than the shuffle
    // skipping ahead.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(table.deck.current[53], 1);
    EXPECT_EQ(table.deck.current[1], 2);
    for (int pos = 2; pos <= 52; ++pos) {
        EXPECT_EQ(table.deck.current[pos], pos + 1);
    }
    // The shuffle records its result as the arrangement as well, which is what a later restore
    // goes back to.
    EXPECT_EQ(table.deck.arrangement, table.deck.current);
}

TEST(ShuffleTest, SeededShuffleIsAPermutation) {
    SeededRandom random(7);
    Table table;
    table.ShuffleDeck(random);
    std::vector<int> seen(kCardCount + 1);
    for (int pos = 1; pos <= kCardCount; ++pos) {
        ++seen[table.deck.current[pos]];
    }
    for (Card c = 1; c <= kCardCount; ++c) {
        EXPECT_EQ(seen[c], 1) << c;
    }
}

// Chain and direction start at non-default values to show that the deal resets them to 0 and 1.
TEST(DealTest, PlayersReceiveEveryFourthCardAndPosition21IsTurnedUp) {
    Table table = TableFrom(Identity());
    table.chain = 5;
    table.direction = -1;
    table.DealCards();
    for (Player p = 1; p <= kPlayers; ++p) {
        const Hand& hand = table.hand(p);
        ASSERT_EQ(hand.count(), 5);
        for (int i = 1; i <= 5; ++i) {
            // Player p gets positions p, p+4, p+8, p+12 and p+16. The 20 dealt cards are followed
            // by the field card at 21, which leaves 53 - 21 = 32 in the stock, starting at 22.
            EXPECT_EQ(hand.at(i), p + 4 * (i - 1)) << "player " << p << " card " << i;
        }
    }
    EXPECT_EQ(table.fieldCard, 21);
    EXPECT_EQ(table.deckPos, 22);
    EXPECT_EQ(table.StockLeft(), 32);
    EXPECT_EQ(table.chain, 0);
    EXPECT_EQ(table.direction, 1);
    EXPECT_EQ(table.DrawFromStock(2), 22);
}

TEST(DealTest, JokerAt21GivesWayToTheNextCardAndIsDrawnFirst) {
    std::vector<Card> cards = Identity();
    // Vector indices 20 and 52 are positions 21 and 53.
    std::swap(cards[20], cards[52]);  // joker at 21, card 21 at 53
    Table table = TableFrom(cards);
    table.DealCards();
    EXPECT_EQ(table.fieldCard, 22);
    EXPECT_EQ(table.deckPos, 22);
    // The joker and card 22 trade places in the current deck only, so the field shows 22 and the
    // first draw from position 22 yields the joker.
    EXPECT_EQ(table.DrawFromStock(3), kJoker);
    EXPECT_EQ(table.hand(3).at(6), kJoker);
    // The arrangement itself is untouched, so a replay applies the rule again.
    EXPECT_EQ(table.deck.arrangement[21], kJoker);
    EXPECT_EQ(table.deck.arrangement[22], 22);
}

TEST(DealTest, JokerAt22IsNoSpecialCase) {
    std::vector<Card> cards = Identity();
    // Index 21 is position 22, just past the field card, where the joker stays put.
    std::swap(cards[21], cards[52]);
    Table table = TableFrom(cards);
    table.DealCards();
    EXPECT_EQ(table.fieldCard, 21);
    EXPECT_EQ(table.DrawFromStock(1), kJoker);
}

TEST(DealTest, RestoringTheArrangementReplaysTheSameDeal) {
    std::vector<Card> cards = Identity();
    std::swap(cards[20], cards[52]);
    Table table = TableFrom(cards);
    table.DealCards();
    const Table first = table;
    // The empty body just drains the stock into player 1's hand until a draw returns nothing.
    while (table.DrawFromStock(1)) {
    }
    table.RestoreArrangement();
    table.DealCards();
    for (Player p = 1; p <= kPlayers; ++p) {
        EXPECT_EQ(table.hand(p), first.hand(p));
    }
    EXPECT_EQ(table.fieldCard, first.fieldCard);
    EXPECT_EQ(table.deck.current, first.deck.current);
}

TEST(DrawTest, TheLastCardExhaustsTheStockAndLaterDrawsChangeNothing) {
    Table table = TableFrom(Identity());
    table.DealCards();
    // Pointing the stock at its final position makes the next draw the last one.
    table.deckPos = 53;
    EXPECT_EQ(table.DrawFromStock(4), 53);
    EXPECT_EQ(table.deckPos, kStockEnd);
    EXPECT_TRUE(table.StockExhausted());
    EXPECT_EQ(table.DrawFromStock(4), std::nullopt);
    EXPECT_EQ(table.deckPos, kStockEnd);
    // Five dealt cards plus the single successful draw; the failed draw added nothing.
    EXPECT_EQ(table.hand(4).count(), 6);
}

// Positions are 1-based: the first, then the last, then a middle card, each closing the gap
// without reordering.
TEST(HandTest, RemovingClosesTheGapInOrder) {
    Hand hand;
    for (Card c : {5, 6, 7, 8, 9}) {
        hand.Append(c);
    }
    hand.RemoveAt(1);
    EXPECT_EQ(std::vector<Card>(hand.cards().begin(), hand.cards().end()),
              (std::vector<Card>{6, 7, 8, 9}));
    hand.RemoveAt(4);
    EXPECT_EQ(std::vector<Card>(hand.cards().begin(), hand.cards().end()),
              (std::vector<Card>{6, 7, 8}));
    hand.RemoveAt(2);
    EXPECT_EQ(std::vector<Card>(hand.cards().begin(), hand.cards().end()),
              (std::vector<Card>{6, 8}));
}

TEST(HandTest, RemovingFromAFullHandKeepsEveryOtherCardInOrder) {
    // The largest hand, emptied from every kind of position: the first, the
    // last, and ones with more and fewer than a block of cards after them.
    Hand hand;
    std::vector<Card> expected;
    for (Card c = 1; c <= kMaxHand; ++c) {
        hand.Append(c);
        expected.push_back(c);
    }
    // Positions beyond the current count are skipped. Repeats such as 1 are taken from the
    // shrunken hand.
    for (const int pos : {1, kMaxHand - 1, 10, 30, 2, 40, 39, 20, 9, 8, 7, 1, 25, 5}) {
        if (pos > hand.count()) {
            continue;
        }
        hand.RemoveAt(pos);
        expected.erase(expected.begin() + (pos - 1));
        ASSERT_EQ(std::vector<Card>(hand.cards().begin(), hand.cards().end()), expected)
            << "after taking out position " << pos;
    }
    while (!hand.empty()) {
        // The 1-based middle position count / 2 + 1 matches the 0-based index size / 2: with 4
        // cards both pick the third.
        hand.RemoveAt(hand.count() / 2 + 1);
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(expected.size() / 2));
        ASSERT_EQ(std::vector<Card>(hand.cards().begin(), hand.cards().end()), expected);
    }
}

}  // namespace
}  // namespace nuboteru
