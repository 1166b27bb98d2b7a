#include "game/table.h"

#include <algorithm>

namespace nuboteru {

bool Hand::operator==(const Hand& other) const {
    return std::ranges::equal(cards(), other.cards());
}

void Table::ShuffleDeck(RandomSource& random) {
    deck.current.fill(0);
    // Card i takes the first empty position drawn. The values are read ahead
    // in blocks and only those used are taken. Late in a shuffle most draws
    // hit a taken position, and no branch predictor can guess which: the
    // taken positions are bits of one word, and a draw that hits one stores
    // its card in the unused position 0 instead, without a branch.
    static_assert(kCardCount < 64, "a position for each bit of the word");
    std::uint64_t taken = 0;
    Card card = 1;
    while (card <= kCardCount) {
        const std::span<const double> values = random.Peek(kCardCount);
        std::size_t used = 0;
        while (used < values.size() && card <= kCardCount) {
            const int pos = static_cast<int>(values[used++] * kCardCount) + 1;
            // Masks, not a condition, which the compiler would turn into a branch.
            const int hit = static_cast<int>((taken >> pos) & 1);
            deck.current[pos & (hit - 1)] = card;
            taken |= std::uint64_t{1} << pos;
            card += 1 - hit;
        }
        random.Take(used);
    }
    deck.current[0] = 0;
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
    if (fieldCard == kJoker) {
        fieldCard = deck.current[deckPos + 1];
        deck.current[deckPos + 1] = kJoker;
    }
    deckPos = kFirstStockPos;
    chain = 0;
    direction = 1;
}

}  // namespace nuboteru
