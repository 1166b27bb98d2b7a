// Turns the facts of play into what the table shows.
//
// The engine says what happened; the presenter decides how the table shows
// it: the flights and the rows (the human's cards face up, the others' face
// down until a game ends), the messages, calls and banner with their words,
// the sounds, which menu is in front, which controls are enabled, the
// continuation panel, the turn marker and the rows' names, and the words of
// the play log (see Narrator). It keeps only
// what the facts don't repeat: the names, the chain's length last shown,
// whether the panel is up. It never shows a card the human could not see.
// No Qt: the window draws what it makes, and the tests read it.
#pragma once

#include <array>
#include <vector>

#include "engine/facts.h"
#include "present/narration.h"
#include "present/table_events.h"

namespace nuboteru {

class Presenter {
  public:
    // What the table shows of one fact, appended to `shown` in order.
    void Present(const Fact& fact, std::vector<TableEvent>& shown);
    // What it shows of the facts, in order.
    std::vector<TableEvent> Present(const std::vector<Fact>& facts);

    const PlayerNames& playerNames() const { return playerNames_; }

  private:
    class Visit;

    PlayerNames playerNames_ = kDefaultNames;  // the rows' names
    PlayerNames headings_ = kDefaultNames;     // the score table's names
    int shownChain_ = 0;
    bool panelShown_ = false;
    // The human's row tells why a card was refused, until the offer closes.
    bool refusalShown_ = false;
    Narrator narrator_;  // the words, after what the table shows of a fact
};

}  // namespace nuboteru
