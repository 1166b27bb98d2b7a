// Random values for tests that want a known deal.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/card.h"

namespace nuboteru::test {

// Values that make a shuffle leave card i at position i (after exchanging
// the places of the pairs in `swaps`), then zeros, which make every later
// choice take its first candidate. In that deal the human, who leads the
// first game, holds clubs A, 5, 9, K and diamonds 4 under the diamonds 8.
inline std::vector<double> IdentityShuffleThenZeros(
    int zeros = 2000, const std::vector<std::pair<Card, Card>>& swaps = {}) {
    std::vector<int> position(kCardCount + 1);
    for (Card card = 1; card <= kCardCount; ++card) {
        position[card] = card;
    }
    for (auto [a, b] : swaps) {
        std::swap(position[a], position[b]);
    }
    std::vector<double> values;
    for (Card card = 1; card <= kCardCount; ++card) {
        values.push_back((position[card] - 0.5) / kCardCount);
    }
    values.insert(values.end(), zeros, 0.0);
    return values;
}

// A long list of scripted values spread over [0, 1), enough for whole games
// with fresh shuffles.
inline std::vector<double> SpreadValues(int count) {
    std::vector<double> values;
    std::uint64_t x = 12345;
    for (int i = 0; i < count; ++i) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        values.push_back(static_cast<double>(x >> 11) * 0x1.0p-53);
    }
    return values;
}

}  // namespace nuboteru::test
