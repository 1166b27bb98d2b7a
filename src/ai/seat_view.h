// What one seat may see of the table, as a plain value: its own hand, the
// cards out of play, how many cards every hand and the stock hold, the card
// in force, the chain, the direction and whose turn it is, the match so far,
// and what the play has shown about the hidden hands.
//
// The engine builds it (it alone keeps the table); a strategy reads only
// this, so a search can't peek at a card its seat has not seen. The type
// lives here, below the engine, because the strategies that read it do.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/card.h"
#include "game/game_settings.h"
#include "game/kept_state.h"
#include "game/table.h"

namespace nuboteru {

// A set of cards: bit c for card c (1 to 53).
using CardSet = std::uint64_t;
constexpr CardSet CardBit(Card card) {
    return CardSet{1} << card;
}
constexpr CardSet kAllCards = ((CardSet{1} << (kCardCount + 1)) - 1) & ~CardSet{1};
inline int CountOf(CardSet cards) {
    return std::popcount(cards);
}

// What the play has shown about the hidden cards of every hand: for each
// hand position, the cards that can't lie there. A player who had to draw
// could answer the card in force with none of the cards then held; a player
// known to play by the standard rules held no card it would have played
// before the one it played. A card drawn later may be anything, so what is
// known belongs to the positions, which move up as cards leave the hand.
class HandKnowledge {
  public:
    // Every hand as dealt, or as laid out: nothing known.
    void Reset(const std::array<int, kPlayers + 1>& counts);
    // p drew a card: a new last position about which nothing is known.
    void Drew(Player p) { slots_[p][counts_[p]++] = 0; }
    // p's card at pos left the hand.
    void Played(Player p, int pos);
    // None of p's cards is one of these.
    void CannotHold(Player p, CardSet cards) {
        for (int i = 0; i < counts_[p]; ++i) {
            slots_[p][i] |= cards;
        }
    }
    int count(Player p) const { return counts_[p]; }
    // The cards that can't lie at p's position pos (1 to count).
    CardSet Excluded(Player p, int pos) const { return slots_[p][pos - 1]; }

    bool operator==(const HandKnowledge&) const = default;

    // As plain values, for a game kept across a restart, and back.
    KeptKnowledge Keep() const { return {slots_, counts_}; }
    void Restore(const KeptKnowledge& kept) {
        slots_ = kept.excluded;
        counts_ = kept.counts;
    }

  private:
    std::array<std::array<CardSet, kMaxHand>, kPlayers + 1> slots_{};
    std::array<int, kPlayers + 1> counts_{};
};

struct SeatView {
    Player seat = 0;
    Player toMove = 0;
    Hand hand;  // the seat's own cards, in order
    // Every card out of play, all seen face up: the card turned up at the
    // deal and every card played since.
    CardSet played = 0;
    std::array<int, kPlayers + 1> handCounts{};  // [1] to [4]
    int stockLeft = 0;
    Card fieldCard = 0;  // the card in force, a declared one after an 8 or the joker
    int chain = 0;
    int direction = 1;
    // Which seats play by the standard rules, so that their choices tell.
    std::array<bool, kPlayers + 1> standardRules{};
    HandKnowledge knowledge;  // what is known of the other hands
    // The match so far, as the score table shows it.
    int gameNo = 0;
    std::array<double, kPlayers + 1> totals{};
    Settings settings;

    // The cards the seat has not seen: in the other hands or the stock.
    CardSet Hidden() const {
        CardSet own = 0;
        for (Card card : hand.cards()) {
            own |= CardBit(card);
        }
        return kAllCards & ~played & ~own;
    }

    bool operator==(const SeatView&) const = default;
};

}  // namespace nuboteru
