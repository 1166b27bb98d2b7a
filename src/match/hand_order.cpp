#include "match/hand_order.h"

#include <algorithm>
#include <numeric>

namespace nuboteru {

HandOrder HandOrder::AsHeld(int count) {
    HandOrder order;
    order.handPositions_.resize(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.handPositions_.begin(), order.handPositions_.end(), 1);
    return order;
}

HandOrder HandOrder::Sorted(const std::vector<Card>& hand) {
    HandOrder order = AsHeld(static_cast<int>(hand.size()));
    // Stable, though a deck holds each card once: a hand laid out by a test
    // with a card twice still shows its copies in the order they are held.
    std::stable_sort(
        order.handPositions_.begin(), order.handPositions_.end(), [&hand](int a, int b) {
            return hand[static_cast<std::size_t>(a - 1)] < hand[static_cast<std::size_t>(b - 1)];
        });
    return order;
}

int HandOrder::HandPosition(int shown) const {
    if (shown < 1 || shown > count()) {
        return 0;
    }
    return handPositions_[static_cast<std::size_t>(shown - 1)];
}

int HandOrder::ShownPosition(int held) const {
    const auto at = std::find(handPositions_.begin(), handPositions_.end(), held);
    if (held < 1 || at == handPositions_.end()) {
        return 0;
    }
    return static_cast<int>(at - handPositions_.begin()) + 1;
}

}  // namespace nuboteru
