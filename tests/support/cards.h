// Cards as the tests write them: C(kHearts, 9) is the ♥9.
#pragma once

#include <vector>

#include "game/card.h"
#include "game/table.h"

namespace nuboteru::test {

constexpr Card C(int suit, int number) {
    return MakeCard(suit, number);
}

// A hand of these cards, in this order.
inline Hand HandOf(const std::vector<Card>& cards) {
    Hand hand;
    for (Card card : cards) {
        hand.Append(card);
    }
    return hand;
}

}  // namespace nuboteru::test
