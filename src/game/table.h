// The cards on the table: the deck with the arrangement of the last shuffle,
// the stock position, the four hands and the card in force, with the four
// operations that change them.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "game/card.h"
#include "game/random.h"

namespace nuboteru {

// Of the 53 cards the one turned up never returns, and while a game runs the
// three other players hold a card each: 49 is the most a hand can hold.
constexpr int kMaxHand = 49;
constexpr int kStockEnd = kCardCount + 1;  // deckPos when the stock is exhausted
constexpr int kFirstStockPos = 22;

// One player's cards in order of arrival. Positions run from 1 to count(),
// the way the rating, the click in the row and the painting name a card.
class Hand {
  public:
    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    Card at(int pos) const { return cards_[pos - 1]; }
    std::span<const Card> cards() const { return {cards_.data(), static_cast<size_t>(count_)}; }

    void Clear() { count_ = 0; }
    void Append(Card card) { cards_[count_++] = card; }
    // Takes out the card at pos; the cards after it close the gap in order.
    // How many follow is anybody's guess, and a loop over them ended in a
    // mispredicted branch on most plays. So a block of kGapBlock slots moves
    // at once, whatever lies past the end (the storage runs a block further);
    // only a hand with more cards after pos moves the rest one by one.
    void RemoveAt(int pos) {
        std::array<Card, kGapBlock> block;
        std::copy_n(cards_.begin() + pos, kGapBlock, block.begin());
        std::copy_n(block.begin(), kGapBlock, cards_.begin() + pos - 1);
        for (int i = pos + kGapBlock; i < count_; ++i) {
            cards_[i - 1] = cards_[i];
        }
        --count_;
    }

    bool operator==(const Hand& other) const;

  private:
    static constexpr int kGapBlock = 8;
    std::array<Card, kMaxHand + kGapBlock> cards_{};
    int count_ = 0;
};

// Positions 1 to 53. `current` is the order being dealt from (column 0);
// `arrangement` keeps the last shuffle (column 1) for a replay of the deal.
struct Deck {
    std::array<Card, kCardCount + 1> current{};
    std::array<Card, kCardCount + 1> arrangement{};
    bool shuffled = false;  // no arrangement exists before the first shuffle
    bool operator==(const Deck&) const = default;
};

struct Table {
    Deck deck;
    int deckPos = kStockEnd;                 // next stock position; the stock is deckPos..53
    std::array<Hand, kPlayers + 1> hands{};  // [1] to [4]; [0] unused
    Card fieldCard = 0;                      // the card in force
    int chain = 0;                           // cards the next player who cannot answer must draw
    int direction = 1;                       // +1 runs 1, 2, 3, 4; -1 the other way

    Hand& hand(Player p) { return hands[p]; }
    const Hand& hand(Player p) const { return hands[p]; }
    int StockLeft() const { return kStockEnd - deckPos; }
    bool StockExhausted() const { return deckPos >= kStockEnd; }

    // A new random arrangement in both columns: card i goes to the first
    // empty position drawn as floor(r * 53) + 1, drawing again on a taken one.
    void ShuffleDeck(RandomSource& random);
    // Copies the arrangement back, so the next deal replays the last one.
    void RestoreArrangement();
    // Five cards each from positions p, p + 4, ..., p + 16 whoever leads;
    // position 21 is turned up, unless it is the joker: then the card at 22
    // is turned up and the joker becomes the first card of the stock.
    void DealCards();
    // The next stock card to the end of p's hand, and which it was; nothing
    // when the stock is exhausted.
    std::optional<Card> DrawFromStock(Player p) {
        if (deckPos > kCardCount) {
            return std::nullopt;
        }
        const Card card = deck.current[deckPos++];
        hands[p].Append(card);
        return card;
    }
    void RemoveFromHand(Player p, int pos) { hands[p].RemoveAt(pos); }
    bool operator==(const Table&) const = default;
};

}  // namespace nuboteru
