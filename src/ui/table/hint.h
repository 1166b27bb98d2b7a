// ヒント: the move advised to the human for the offer that is open.
//
// The advisor is asked once per press of ヒント, while the offer is open and
// nothing is being played; what it returns is marked until the human moves.
#pragma once

#include <functional>

#include "match/table_events.h"

namespace nuboteru {

// The advised move for the open offer: a hand position in the match's
// order (1 to the count of offer.playable, one that may be played), or 0
// for パス (only when offer.pass). The window marks the card where its row
// shows it. (Tests give one; the game asks the strong player.)
using HintAdvisor = std::function<int(const Offer& offer)>;

// What is marked for an advice: a position the offer lets play, else パス
// where it is offered, else nothing (-1).
inline int HintToMark(int advised, const Offer& offer) {
    const int count = static_cast<int>(offer.playable.size());
    if (advised >= 1 && advised <= count && offer.playable[advised - 1]) {
        return advised;
    }
    if (advised == 0 && offer.pass) {
        return 0;
    }
    return -1;
}

}  // namespace nuboteru
