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

#include "game/card.h"
#include "game/game_settings.h"
#include "game/hand_knowledge.h"
#include "game/table.h"

namespace nuboteru {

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
