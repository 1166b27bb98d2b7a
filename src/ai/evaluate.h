// How the computer rates the cards of a hand against the card in force, and
// which card it plays.
//
// One rating serves twice: a card may be played exactly when its rating is
// positive (the rules' own, RateCard in game/rules.h), and the computer
// plays a card of the highest tier.
#pragma once

#include <array>
#include <cstdint>

#include "ai/seat_view.h"
#include "game/game_settings.h"
#include "game/random.h"
#include "game/rules.h"
#include "game/table.h"

namespace nuboteru {

// A positive rating is 10 * tier + kind: kind 1 follows by number, kind 2 by
// suit, kind 0 is an 8 or the joker, playable on anything.
constexpr int TierOf(int rating) {
    return rating / 10;
}

// Every rating for one set of card points, worked out once: the computer
// rates a hand on every turn, and a simulation plays many thousands of turns
// a second.
class RatingTable {
  public:
    explicit RatingTable(const Settings& settings);

    // One card on one card in force. What the rating of a hand reads of a
    // card lies side by side, so that a card costs one line of the cache.
    struct Entry {
        int rating;
        // Higher keys play first: tier + 1 when playable, else 0. Only the
        // joker's tier can pass 254 (its points come from the settings file);
        // it is kept at 255, above every other card.
        std::uint8_t key;
        std::uint8_t chainKey;  // the key of an A, 2 or 3 that follows, else 0
    };
    // Every card on one card in force, by card.
    struct Row {
        std::array<Entry, kCardCount + 1> card;
    };

    // The row of fieldCard in a hand of handCount cards. Only the 8 and the
    // joker depend on the size of the hand, and only below four cards.
    const Row& ForField(Card fieldCard, int handCount) const {
        // Counted, not chosen by branches: hand sizes come in no order a
        // branch predictor could learn.
        const int size = static_cast<int>(handCount >= 3) + static_cast<int>(handCount >= 4);
        return rows_[size][fieldCard];
    }

  private:
    std::array<std::array<Row, kCardCount + 1>, 3> rows_{};
};

// An A, 2 or 3 that follows the card in force: the only answer to a chain.
bool IsChainCard(Card card, int rating);

// Whether a player other than p holds exactly one card: then the joker goes
// first.
bool SomeoneElseOnOneCard(const Table& table, Player p);

// What a choice by these rules tells of the hand it was made from: the
// cards that can't have been in it when a hand of handCount cards chose a
// card of key playedKey (0: it found none and drew) on fieldCard. During a
// chain only the chain keys answer. When the joker must go first (no chain,
// someone else on one card) and the card played has the joker's key, the
// hand may have held the joker and anything else: nothing is told then.
CardSet RuledOutByChoice(const RatingTable& ratings, Card fieldCard, int handCount, int chain,
                         bool someoneElseOnOneCard, int playedKey);

// Rates p's hand into eval and returns the position of the card p plays, or
// 0 when p has none. Takes one random value whenever it finds a card.
int EvaluateHand(const Table& table, const RatingTable& ratings, Player p, RandomSource& random,
                 CardEval& eval);
// The same with the table made for this one call.
int EvaluateHand(const Table& table, const Settings& settings, Player p, RandomSource& random,
                 CardEval& eval);

}  // namespace nuboteru
