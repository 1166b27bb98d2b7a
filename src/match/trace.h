// The simulator's trace of a game: one line per deal, play, draw and pass,
// made from the facts of play. Unlike the table it shows every card, the
// computers' drawn cards included: it is for replays and tests.
#pragma once

#include <string>

#include "engine/facts.h"

namespace nuboteru {

// Appends the trace lines of fact to out, if it has any:
//   deal LEADER FIELD
//   play P CARD [target T drew D] [declare CARD]   (target and drew: a joker)
//   draw P MUST-DRAW [CARD...]
//   pass P DREW                                     (0: the stock was empty)
// A game brought back after a restart adds no line: its trace goes on from
// where the trace of the game it was kept from stopped.
void AppendTrace(const Fact& fact, std::string& out);

}  // namespace nuboteru
