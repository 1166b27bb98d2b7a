/*
 * Keeps one slot per hand position, per player, in step with each hand's count: Reset clears all
 * slots, and Played closes the gap a played card leaves.
 */
#include "ai/seat_view.h"

#include <algorithm>

namespace nuboteru {

void HandKnowledge::Reset(const std::array<int, kPlayers + 1>& counts) {
    counts_ = counts;
    for (auto& slots : slots_) {
        slots.fill(0);
    }
}

void HandKnowledge::Played(Player p, int pos) {
    auto& slots = slots_[p];
    // Position pos sits at index pos - 1, so every later position moves down one; the last slot
    // keeps its old value but lies beyond the new count.
    std::copy(slots.begin() + pos, slots.begin() + counts_[p], slots.begin() + pos - 1);
    --counts_[p];
}

}  // namespace nuboteru
