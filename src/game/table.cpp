/*
 * Shuffling writes a new order into the deck's current column and copies it to the arrangement,
 * and RestoreArrangement copies it back so the next deal repeats it. DealCards then deals from the
 * current column, turns up a card and leaves the stock starting at position 22.
 */
#include "game/table.h"

#include <algorithm>

namespace nuboteru {

bool Hand::operator==(const Hand& other) const {
    return std::ranges::equal(cards(), other.cards());
}

void Table::ShuffleDeck(RandomSource& random) {
    // Card i takes the i-th position that the draws name first.
    std::array<std::uint8_t, kCardCount> order;
    random.DrawOrder(order);
    deck.current[0] = 0;
    for (Card card = 1; card <= kCardCount; ++card) {
        // Position 0 is unused. order[card - 1] is where the card goes, so order[0] == 17 puts
        // card 1 at position 17.
        deck.current[order[card - 1]] = card;
    }
    deck.arrangement = deck.current;
    deck.shuffled = true;
}

void Table::RestoreArrangement() {
    deck.current = deck.arrangement;
}

void Table::DealCards() {
    deckPos = 1;
    for (Player p = 1; p <= kPlayers; ++p) {
        hands[p].Clear();
    }
    for (int round = 1; round <= 5; ++round) {
        for (Player p = 1; p <= kPlayers; ++p) {
            hands[p].Append(deck.current[deckPos++]);
        }
    }
    fieldCard = deck.current[deckPos];
    // The five rounds end with deckPos at 21. A joker there is swapped with position 22: that card
    // is turned up, and the stock, which starts at 22, begins with the joker.
    if (fieldCard == kJoker) {
        fieldCard = deck.current[deckPos + 1];
        deck.current[deckPos + 1] = kJoker;
    }
    deckPos = kFirstStockPos;
    chain = 0;
    direction = 1;
}

}  // namespace nuboteru
