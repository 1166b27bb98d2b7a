// The simulator's words: what --check says of a position the rules never
// reach. The loop itself is the middle box's (match/simulation.h).
#pragma once

#include <string>

#include "game/position_check.h"
#include "match/simulation.h"

namespace nuboteru {

// What --check reports of a position the rules never reach (CheckTable).
std::string Describe(const BrokenRule& broken);

}  // namespace nuboteru
