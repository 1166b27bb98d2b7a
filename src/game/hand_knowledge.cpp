/*
 * Keeps the per-position exclusions in step as hands are dealt and played.
 */
#include "game/hand_knowledge.h"

#include <algorithm>

namespace nuboteru {

void HandKnowledge::Reset(const std::array<int, kPlayers + 1>& handCounts) {
    counts = handCounts;
    for (auto& slots : excluded) {
        slots.fill(0);
    }
}

void HandKnowledge::Played(Player p, int pos) {
    auto& slots = excluded[p];
    // Positions count from 1: playing position 2 of 5 moves slots 2 to 4 into 1 to 3.
    std::copy(slots.begin() + pos, slots.begin() + counts[p], slots.begin() + pos - 1);
    --counts[p];
}

}  // namespace nuboteru
