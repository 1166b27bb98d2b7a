// Random values for tests that want a known deal.
#pragma once

#include <vector>

#include "game/card.h"

namespace nuboteru::test {

// Values that make a shuffle leave card i at position i, then zeros, which
// make every later choice take its first candidate.
inline std::vector<double> IdentityShuffleThenZeros(int zeros = 2000) {
    std::vector<double> values;
    for (int pos = 1; pos <= kCardCount; ++pos) {
        values.push_back((pos - 0.5) / kCardCount);
    }
    values.insert(values.end(), zeros, 0.0);
    return values;
}

}  // namespace nuboteru::test
