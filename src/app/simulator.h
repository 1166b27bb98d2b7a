// Whole matches with all four seats played by the computer's rules, on the
// same engine as the window: for end-to-end tests, replays and speed.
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

struct SimulationTotals {
    std::uint64_t matches = 0;
    std::uint64_t games = 0;
    std::uint64_t steps = 0;
};

// Thrown when --check finds the table in a state the rules never allow.
class InvariantBroken : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What --check reports of a position the rules never reach (CheckTable).
std::string Describe(const BrokenRule& broken);

// Plays the matches and writes the report to out (flushed as it goes).
// Throws RandomExhausted or InvariantBroken.
SimulationTotals RunSimulation(Engine& engine, RandomSource& random,
                               const SimulationOptions& options, std::FILE* out);

}  // namespace nuboteru
