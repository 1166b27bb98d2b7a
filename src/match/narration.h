// What happened, told: the play log's lines, and what a screen reader is
// told besides them (whose turn it is, why a card was refused), as typed
// lines (log_line.h) the window gives their words.
//
// The presenter asks for the lines of each fact after what the table shows
// of it, so a line stands in the table's events where the play has shown
// it: the log never runs ahead of the animation. A computer's drawn cards
// are told only as a count; the human's own are named.
#pragma once

#include <vector>

#include "engine/facts.h"
#include "match/table_events.h"

namespace nuboteru {

class Narrator {
  public:
    // Appends the lines told of fact to shown, as Said events.
    void Narrate(const Fact& fact, std::vector<TableEvent>& shown);

  private:
    class Visit;

    PlayerNames names_ = kDefaultNames;  // as the rows show them
    int gameNo_ = 0;
    bool playing_ = false;  // a game runs: its turns are told
};

}  // namespace nuboteru
