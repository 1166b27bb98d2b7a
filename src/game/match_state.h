// Where a match stands between the engine's commands, in plain values: the
// phase, how the last game ended, the choice of the next deal, the human's
// open offer and a declaration the human still owes. The engine keeps them;
// they live here, below it, because a game kept across a restart carries
// them too (game/game_state.h).
#pragma once

#include "game/card.h"

namespace nuboteru {

enum class GameEnd { kNone, kEmptyHand, kStockExhausted };

// The presets of the declaration dialog while the human must declare.
struct PendingDeclaration {
    bool joker = false;
    Card advised = 0;   // the suit and number preselected
    Player target = 0;  // preselected after a joker
    bool operator==(const PendingDeclaration&) const = default;
};

// Where the match stands between the commands.
enum class MatchPhase {
    kNoMatch,       // no match runs: ｹﾞｰﾑ開始 starts one
    kPlaying,       // a game is played
    kBetweenGames,  // a game is over and the next may follow (継続)
    kChoosingDeal,  // the choice of how the next game is dealt is open
};

// How the next game of the match is dealt, as chosen while it is open.
struct DealChoice {
    bool sameCard = false;    // the arrangement of the game before
    bool redo = false;        // over the game before's scores; only with sameCard
    bool keepLeader = false;  // the same leader; only with sameCard
    bool operator==(const DealChoice&) const = default;
};

// The human's move while it is offered.
struct HumanOffer {
    bool open = false;
    bool pass = false;  // パス is one of the moves
    int advised = 0;    // the rules' choice, 0 while closed
    bool operator==(const HumanOffer&) const = default;
};

}  // namespace nuboteru
