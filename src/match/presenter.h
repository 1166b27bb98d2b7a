// Turns the facts of play into what the table shows.
//
// The engine says what happened; the presenter decides how the table shows
// it: the flights and the rows (the human's cards face up, as held or
// sorted, the others' face down until a game ends), the messages, calls and
// banner (which of them, with their values: the window has the words), the
// sounds, which menu is in front, which
// controls are enabled, the continuation panel, the turn marker and the
// rows' names, and the lines of the play log (see Narrator). It keeps only
// what the facts don't repeat: the names, the chain's length last shown,
// whether the panel is up, the human's hand and offer last told. It never
// shows a card the human could not see. No Qt: the window draws what it
// makes, and the tests read it.
#pragma once

#include <array>
#include <vector>

#include "engine/facts.h"
#include "match/hand_order.h"
#include "match/narration.h"
#include "match/table_events.h"

namespace nuboteru {

class Presenter {
  public:
    // What the table shows of one fact, appended to `shown` in order.
    void Present(const Fact& fact, std::vector<TableEvent>& shown);
    // What it shows of the facts, in order.
    std::vector<TableEvent> Present(const std::vector<Fact>& facts);
    void Present(const std::vector<Fact>& facts, std::vector<TableEvent>& shown);

    const PlayerNames& playerNames() const { return playerNames_; }

    // 自分の手札を並べて表示する: the human's row by suit and number
    // (hand_order.h) instead of as held. Every event of the human's row then
    // speaks of shown positions: the pictures, the flights' places, the
    // gap, the offer's flags and its advised card. Changed while a hand is
    // on the table, the row is painted again in the new order (and an open
    // offer offered again in it), appended to `shown`.
    void SetSortedHand(bool sorted, std::vector<TableEvent>& shown);

    // The hand position of the card the human's row shows at `shown`, and
    // back: the order of the hand as last presented. A shown position past
    // the hand is given back as it is, for the engine to refuse.
    //
    // The presenter runs ahead of the table, which plays its events later.
    // The map is still the one on the screen whenever the human can choose:
    // the row acts only once everything presented has been played
    // (Playback::HumanToMove), and nothing is presented while the human
    // chooses but the new order of SetSortedHand, whose events come with it.
    int HandPosition(int shown) const;
    int ShownPosition(int held) const;

  private:
    class Visit;

    // The order in which the row shows the human's hand now.
    HandOrder HumanOrder() const;

    PlayerNames playerNames_ = kDefaultNames;  // the rows' names
    PlayerNames headings_ = kDefaultNames;     // the score table's names
    int shownChain_ = 0;
    bool panelShown_ = false;
    // The human's row tells why a card was refused, until the offer closes.
    bool refusalShown_ = false;
    bool sortedHand_ = false;
    Player arrowAt_ = 0;           // the row whose name shows the turn's arrow, 0 none
    std::vector<Card> humanHand_;  // as the facts last told it, in the engine's order
    OfferChanged humanOffer_{false, false, {}, 0};  // the last told, in the engine's order
    Narrator narrator_;  // the lines told, after what the table shows of a fact
};

}  // namespace nuboteru
