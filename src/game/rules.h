// The rules of play that more than one box reads, each stated once: which
// cards of a hand may be played.
#pragma once

#include <array>

#include "game/card.h"
#include "game/table.h"

namespace nuboteru {

// Ratings of the hand rated last, by hand position 1 to count: a card may
// be played exactly when its rating is positive. The ratings are part of
// the game's state: the human's open offer is played by them.
class CardEval {
  public:
    int count() const { return count_; }
    int at(int pos) const { return ratings_[pos]; }
    bool Playable(int pos) const { return pos >= 1 && pos <= count_ && ratings_[pos] > 0; }

    // Every position 1 to count is Set() afterwards.
    void Reset(int count) { count_ = count; }
    void Set(int pos, int rating) { ratings_[pos] = rating; }

    // Only the positions rated count: what lies past them is left from a
    // larger hand and never read.
    bool operator==(const CardEval& other) const {
        if (count_ != other.count_) {
            return false;
        }
        for (int pos = 1; pos <= count_; ++pos) {
            if (ratings_[pos] != other.ratings_[pos]) {
                return false;
            }
        }
        return true;
    }

  private:
    std::array<int, kMaxHand + 1> ratings_{};
    int count_ = 0;
};

}  // namespace nuboteru
