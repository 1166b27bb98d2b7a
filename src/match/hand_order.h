// The order in which the human's row shows the hand: as held, or sorted.
//
// Sorting changes only the picture. The engine keeps the hand in the order
// the cards came, and every position it is told or tells is a position in
// that order; only the row, its flights, its marks and whatever reads the
// row (the keyboard's focus, the screen reader) go by the shown order. So
// whoever shows a sorted hand turns each position it shows into the hand's
// own before it goes back to the engine, through the order it showed.
//
// Sorted means by suit (♣ ♦ ♥ ♠), then number (A to K), the joker last.
// The card numbers already run in exactly that order (card.h: 13 * suit +
// number, the joker 53), so sorting the cards is sorting their numbers.
#pragma once

#include <vector>

#include "game/card.h"

namespace nuboteru {

class HandOrder {
  public:
    // A hand of `count` cards shown as it is held.
    static HandOrder AsHeld(int count);
    // The hand shown by suit and number, the joker last.
    static HandOrder Sorted(const std::vector<Card>& hand);

    int count() const { return static_cast<int>(handPositions_.size()); }
    // The hand position (1 to count) of the card shown at `shown`, or 0 when
    // no card is shown there.
    int HandPosition(int shown) const;
    // Where the card at hand position `held` is shown (1 to count), or 0
    // when the hand has no such position.
    int ShownPosition(int held) const;
    // One value per card, from hand order into shown order; a list of
    // another length than the hand's is given back as it is.
    template <typename T>
    std::vector<T> Shown(const std::vector<T>& inHandOrder) const {
        if (static_cast<int>(inHandOrder.size()) != count()) {
            return inHandOrder;
        }
        std::vector<T> shown;
        shown.reserve(inHandOrder.size());
        for (int held : handPositions_) {
            shown.push_back(inHandOrder[static_cast<std::size_t>(held - 1)]);
        }
        return shown;
    }

  private:
    // For each shown position, from the left, the hand position shown there.
    std::vector<int> handPositions_;
};

}  // namespace nuboteru
