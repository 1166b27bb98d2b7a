// What the play has shown about the hidden cards of every hand, as a plain
// value: for each hand position, the cards that can't lie there.
//
// A player who had to draw could answer the card in force with none of the
// cards then held; a player known to play by the standard rules held no card
// it would have played before the one it played. A card drawn later may be
// anything, so what is known belongs to the positions, which move up as
// cards leave the hand. It is part of the game's state (game/game_state.h):
// the engine notes it, a strategy reads it in its seat's view, and a game
// kept across a restart carries it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/card.h"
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

struct HandKnowledge {
    // Per player and hand position (0 to counts[p] - 1), the cards that
    // can't lie there; positions past a hand's count are never read.
    std::array<std::array<CardSet, kMaxHand>, kPlayers + 1> excluded{};
    std::array<int, kPlayers + 1> counts{};  // how many positions each hand has

    // Every hand as dealt, or as laid out: nothing known.
    void Reset(const std::array<int, kPlayers + 1>& handCounts);
    // p drew a card: a new last position about which nothing is known.
    void Drew(Player p) { excluded[p][counts[p]++] = 0; }
    // p's card at pos left the hand.
    void Played(Player p, int pos);
    // None of p's cards is one of these.
    void CannotHold(Player p, CardSet cards) {
        for (int i = 0; i < counts[p]; ++i) {
            excluded[p][i] |= cards;
        }
    }
    int count(Player p) const { return counts[p]; }
    // The cards that can't lie at p's position pos (1 to count).
    CardSet Excluded(Player p, int pos) const { return excluded[p][pos - 1]; }

    bool operator==(const HandKnowledge&) const = default;
};

}  // namespace nuboteru
