// The headless simulator's loop: whole matches with all four seats played by
// the computer's rules, on the same engine and the same statistics line as
// the window's match, for end-to-end tests, replays and speed. Its report
// (a game's leader, hands, end and scores, a match's totals) is data for
// programs, not words for a player.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/position_check.h"
#include "store/stats.h"

namespace nuboteru {

struct SimulationOptions {
    std::uint64_t matches = 1;
    bool sameCard = false;
    bool keepLeader = false;  // counts only with sameCard, as on the panel
    bool trace = false;
    bool check = false;
    bool quiet = false;
    // Only the benchmark turns this on: the facts recorded and presented as
    // for the table, to measure what the window's game costs.
    bool recordEvents = false;
    // When given, told of every match played to its end as it ends, as the
    // window adds it to the statistics file. What it throws ends the run.
    std::function<void(MatchStats)> onMatchEnd;
};

// Thrown out of Match::Simulate when a match's line of statistics can't be
// added: the run stops there rather than play on for nothing.
struct MatchNotCounted {
    FileError error;
};

struct SimulationTotals {
    std::uint64_t matches = 0;
    std::uint64_t games = 0;
    std::uint64_t steps = 0;
};

// Thrown when --check finds the table in a state the rules never allow:
// which rule, with its values (the simulator says it in words).
class InvariantBroken : public std::runtime_error {
  public:
    explicit InvariantBroken(const BrokenRule& broken)
        : std::runtime_error("invariant broken"), broken_(broken) {}
    const BrokenRule& broken() const { return broken_; }

  private:
    BrokenRule broken_;
};

// Plays the matches and writes the report to out (flushed as it goes).
// Throws RandomExhausted or InvariantBroken.
SimulationTotals RunSimulation(Engine& engine, RandomSource& random,
                               const SimulationOptions& options, std::FILE* out);

}  // namespace nuboteru
