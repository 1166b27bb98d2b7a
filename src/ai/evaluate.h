// How a player rates the cards of a hand against the card in force, and
// which card the computer plays.
//
// One rating serves twice: a card may be played exactly when its rating is
// positive (that is also the rule for the human's clicks), and the computer
// plays a card of the highest tier.
#pragma once

#include <array>

#include "game/random.h"
#include "game/settings.h"
#include "game/table.h"

namespace nuboteru {

// Ratings of the hand evaluated last, by hand position 1 to count.
// A positive rating is 10 * tier + kind: kind 1 follows by number, kind 2 by
// suit, kind 0 is an 8 or the joker, playable on anything.
class CardEval {
  public:
    int count() const { return count_; }
    int at(int pos) const { return ratings_[pos]; }
    bool Playable(int pos) const { return pos >= 1 && pos <= count_ && ratings_[pos] > 0; }

    void Reset(int count) {
        count_ = count;
        ratings_.fill(0);
    }
    void Set(int pos, int rating) { ratings_[pos] = rating; }

  private:
    std::array<int, kMaxHand + 1> ratings_{};
    int count_ = 0;
};

constexpr int TierOf(int rating) {
    return rating / 10;
}

// The rating of one card of a hand of handCount cards.
int RateCard(Card card, Card fieldCard, int handCount, const Settings& settings);

// An A, 2 or 3 that follows the card in force: the only answer to a chain.
bool IsChainCard(Card card, int rating);

// Rates p's hand into eval and returns the position of the card p plays, or
// 0 when p has none. Takes one random value whenever it finds a card.
int EvaluateHand(const Table& table, const Settings& settings, Player p, RandomSource& random,
                 CardEval& eval);

}  // namespace nuboteru
